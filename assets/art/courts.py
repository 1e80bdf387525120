"""The drawn Jack, Queen and King of the classic faces: a half figure, mirrored about the card's middle."""

from .svg import GOLD, GOLD_DEEP, GOLD_LIGHT, INK, RED, RED_DEEP, BLUE, linear, suit

SKIN = "#f7d9b5"
SKIN_SHADE = "#e7b98d"
LINE = "#2a1d14"

# Robe, trim and collar colours per suit, so that the twelve figures differ at a glance.
DRESS = {
    "Hearts": ("#c8102e", "#8e0c21", "#1f4e9c"),
    "Diamonds": ("#e8a317", "#b87708", "#c8102e"),
    "Spades": ("#1f4e9c", "#14356e", "#c8102e"),
    "Clubs": ("#1e6f4a", "#114a30", "#e8a317"),
}
HAIR = {13: "#8c8c8c", 12: "#e2b04a", 11: "#6b3f1f"}


def defs(suit_name):
    """Gradients the half figures share; they go once into the card, outside the mirrored copies."""
    robe, robe_deep, accent = DRESS[suit_name]
    return (
        linear("robe", [(0, robe_deep), (0.3, robe), (0.7, robe), (1, robe_deep)], x2=1, y2=0)
        + linear("metal", [(0, "#fff1b0"), (0.5, GOLD), (1, GOLD_DEEP)])
        + linear("skin", [(0, SKIN), (1, SKIN_SHADE)], x1=0.3, y1=0, x2=1, y2=1)
        + f'<pattern id="hatch" width="6" height="6" patternUnits="userSpaceOnUse" patternTransform="rotate(45)">'
        f'<path d="M0 0 V6" stroke="{robe}" stroke-opacity="0.10" stroke-width="2"/></pattern>'
    )


def half_figure(rank, suit_name, pip_fill):
    robe, robe_deep, accent = DRESS[suit_name]
    parts = [
        _robe(rank, robe, robe_deep, accent),
        _attribute(rank, accent),
        _hand(rank),
        _head(rank),
        _headwear(rank, accent),
        suit(suit_name, 113, 62, 15, pip_fill),
    ]
    return "".join(parts)


def _robe(rank, robe, robe_deep, accent):
    body = (
        f'<path d="M22 112 L22 96 C24 84 38 78 52 76 L92 76 C108 78 124 86 128 98 L128 112 Z" fill="url(#robe)"/>'
        '<path d="M40 112 C42 100 46 92 52 86 M104 112 C102 100 98 92 92 86" fill="none" stroke="#000" stroke-opacity="0.18" stroke-width="1.2"/>'
        f'<path d="M22 112 L22 98 C30 90 40 86 50 85 L56 112 Z" fill="{robe_deep}" opacity="0.55"/>'
        # a brocade pattern of small gold lozenges across the robe
        + "".join(
            f'<path d="M{x} {y - 3} L{x + 3} {y} L{x} {y + 3} L{x - 3} {y} Z" fill="{GOLD_LIGHT}" opacity="0.85"/>'
            for x, y in ((34, 100), (46, 94), (98, 92), (110, 98), (120, 106), (86, 104), (104, 108))
        )
        + f'<path d="M56 76 L88 76 L80 112 L64 112 Z" fill="{accent}"/>'
        + f'<path d="M58 76 L86 76 L79 108 L65 108 Z" fill="none" stroke="{GOLD}" stroke-width="1.6"/>'
    )
    return body + _collar(rank) + _outline()


def _hand(rank):
    x, y = {13: (38, 99), 12: (106, 99), 11: (36, 103)}[rank]
    return (
        f'<path d="M{x - 12} {y + 8} C{x - 8} {y - 2} {x - 4} {y - 4} {x} {y - 4}" fill="none" stroke="{LINE}" stroke-width="0.8"/>'
        f'<ellipse cx="{x}" cy="{y}" rx="5" ry="4.2" fill="{SKIN}" stroke="{LINE}" stroke-width="0.8"/>'
        f'<path d="M{x - 3} {y - 1.5} H{x + 3} M{x - 3} {y + 1} H{x + 3}" stroke="{SKIN_SHADE}" stroke-width="0.8"/>'
    )


def _collar(rank):
    if rank == 13:  # ermine: white fur with black tails
        tails = "".join(f'<path d="M{x} 82 l1.6 4 l-3.2 0 Z" fill="{INK}"/>' for x in (50, 60, 70, 80, 90, 100))
        return f'<path d="M40 84 C52 74 92 74 108 84 L104 90 C90 82 54 82 44 90 Z" fill="#fbfaf6" stroke="{LINE}" stroke-width="0.8"/>{tails}'
    if rank == 12:  # scalloped lace
        scallops = "".join(f'<circle cx="{x}" cy="84" r="4.2" fill="#fffdf8" stroke="{LINE}" stroke-width="0.7"/>' for x in range(50, 101, 7))
        return scallops
    stripes = "".join(f'<path d="M{x} 78 L{x + 4} 78 L{x + 2} 88 L{x - 2} 88 Z" fill="{GOLD}"/>' for x in range(52, 96, 8))
    return f'<path d="M46 80 L100 80 L96 88 L50 88 Z" fill="{INK}"/>{stripes}'


def _outline():
    return (
        '<path d="M22 96 C24 84 38 78 52 76 L92 76 C108 78 124 86 128 98" fill="none" '
        f'stroke="{LINE}" stroke-width="1.1"/>'
    )


def _head(rank):
    hair = HAIR[rank]
    back_hair = {
        13: f'<path d="M54 50 C52 64 56 78 72 82 C88 78 92 64 90 50 Z" fill="{hair}" stroke="{LINE}" stroke-width="0.8"/>',
        12: f'<path d="M52 44 C44 60 46 78 56 84 L62 60 Z M92 44 C100 60 98 78 88 84 L82 60 Z" fill="{hair}" stroke="#b07f22" stroke-width="0.8"/>'
        '<path d="M51 52 C48 62 50 72 55 80 M93 52 C96 62 94 72 89 80" fill="none" stroke="#b07f22" stroke-width="0.8"/>',
        11: f'<path d="M56 44 C52 52 54 62 58 66 L86 66 C90 62 92 52 88 44 Z" fill="{hair}"/>',
    }[rank]
    face = (
        f'<path d="M59 46 C59 36 85 36 85 46 L85 58 C85 68 78 74 72 74 C66 74 59 68 59 58 Z" fill="url(#skin)" stroke="{LINE}" stroke-width="0.9"/>'
        f'<path d="M79 50 C82 56 82 64 76 70" fill="none" stroke="{SKIN_SHADE}" stroke-width="2"/>'
        f'<path d="M63 50 Q66 48 69 50 M75 50 Q78 48 81 50" stroke="{LINE}" stroke-width="1" fill="none"/>'
        f'<ellipse cx="66" cy="53.5" rx="1.5" ry="1.8" fill="{LINE}"/><ellipse cx="78" cy="53.5" rx="1.5" ry="1.8" fill="{LINE}"/>'
        f'<path d="M72 54 L70.5 61 L73.5 61.5" stroke="{LINE}" stroke-width="0.9" fill="none"/>'
        '<circle cx="64" cy="61" r="2.4" fill="#f0a38a" opacity="0.55"/><circle cx="80" cy="61" r="2.4" fill="#f0a38a" opacity="0.55"/>'
    )
    mouth = f'<path d="M68.5 65.5 Q72 68 75.5 65.5" stroke="{RED_DEEP}" stroke-width="1.4" fill="none"/>'
    beard = ""
    if rank == 13:
        beard = (
            f'<path d="M60 60 C60 74 66 84 72 86 C78 84 84 74 84 60 C80 66 76 68 72 68 C68 68 64 66 60 60 Z" fill="{hair}" stroke="{LINE}" stroke-width="0.8"/>'
            f'<path d="M66 64 Q72 61 78 64" stroke="{hair}" stroke-width="3" fill="none"/>'
            f'<path d="M66 64 Q72 61 78 64" stroke="{LINE}" stroke-width="0.6" fill="none"/>'
        )
        mouth = ""
    return back_hair + face + mouth + beard


def _headwear(rank, accent):
    if rank == 13:
        jewels = "".join(f'<circle cx="{x}" cy="36" r="1.8" fill="{c}"/>' for x, c in ((64, RED), (72, BLUE), (80, RED)))
        return (
            f'<path d="M57 40 L56 22 L63 30 L67 18 L72 28 L77 18 L81 30 L88 22 L87 40 Z" fill="url(#metal)" stroke="{GOLD_DEEP}" stroke-width="1"/>'
            f'<rect x="56" y="34" width="32" height="6" rx="1" fill="{GOLD_DEEP}"/>{jewels}'
            + "".join(f'<circle cx="{x}" cy="{y}" r="1.6" fill="{GOLD_LIGHT}"/>' for x, y in ((56, 22), (67, 18), (77, 18), (88, 22)))
        )
    if rank == 12:
        return (
            f'<path d="M58 40 C60 32 62 30 64 34 C66 26 70 24 72 30 C74 24 78 26 80 34 C82 30 84 32 86 40 Z" fill="url(#metal)" stroke="{GOLD_DEEP}" stroke-width="1"/>'
            f'<path d="M56 40 C62 37 82 37 88 40 L87 43 C80 41 64 41 57 43 Z" fill="{GOLD_DEEP}"/>'
            f'<circle cx="72" cy="34" r="2" fill="{RED}"/>'
        )
    return (
        f'<path d="M54 44 C54 30 66 26 76 27 C88 28 94 36 92 44 C84 40 64 40 54 44 Z" fill="{accent}" stroke="{LINE}" stroke-width="0.9"/>'
        f'<path d="M54 44 C64 40 84 40 92 44 L92 47 C84 43 64 43 54 47 Z" fill="{GOLD}"/>'
        f'<path d="M86 32 C96 20 108 18 116 22 C106 24 98 28 90 36 Z" fill="#fdfbf4" stroke="{LINE}" stroke-width="0.8"/>'
    )


def _attribute(rank, accent):
    if rank == 13:  # a sword held upright on the figure's left
        return (
            f'<path d="M38 112 L38 30" stroke="#d9dde3" stroke-width="4"/><path d="M38 112 L38 30" stroke="#8d96a3" stroke-width="1"/>'
            f'<path d="M36 30 L38 24 L40 30 Z" fill="#d9dde3"/>'
            f'<rect x="30" y="86" width="16" height="3.5" rx="1.5" fill="{GOLD}" stroke="{GOLD_DEEP}" stroke-width="0.7"/>'
            f'<circle cx="38" cy="95" r="3" fill="{GOLD}" stroke="{GOLD_DEEP}" stroke-width="0.7"/>'
        )
    if rank == 12:  # a rose held before the robe
        petals = "".join(
            f'<ellipse cx="{106 + dx}" cy="{80 + dy}" rx="4.5" ry="3.2" fill="{RED}" transform="rotate({a} {106 + dx} {80 + dy})"/>'
            for dx, dy, a in ((0, -4, 0), (4, 0, 70), (0, 4, 0), (-4, 0, 110))
        )
        return (
            f'<path d="M106 112 C104 102 104 94 106 84" stroke="#2f7a3a" stroke-width="2.2" fill="none"/>'
            f'<path d="M105 100 C114 98 118 92 117 88 C111 89 106 94 105 100 Z" fill="#3f9a4b"/>'
            f'{petals}<circle cx="106" cy="80" r="3" fill="{RED_DEEP}"/>'
        )
    return (  # the Jack's halberd
        '<path d="M36 112 L36 80" stroke="#8a5a2b" stroke-width="3"/>'
        '<path d="M36 68 L40 80 L36 84 L32 80 Z" fill="#d9dde3" stroke="#6b7480" stroke-width="0.7"/>'
        '<path d="M36 86 C28 84 24 90 26 98 C30 94 34 94 36 96 Z" fill="#d9dde3" stroke="#6b7480" stroke-width="0.7"/>'
    )
