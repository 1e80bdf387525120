"""Buttons, panels, switches, tabs, bars and marks of the screens. Stretchable ones carry nine-slice borders."""

from . import Picture
from .svg import GOLD, PANEL, PANEL_EDGE, linear, radial, shadow_filter


def pill(w, h, r, fill, extra=""):
    return f'<rect x="0" y="0" width="{w}" height="{h}" rx="{r}" fill="{fill}" {extra}/>'


def gold_button(pressed=False):
    w, h, r = 300, 132, 40
    top, bottom = ("#ffd76a", "#e59a1c") if not pressed else ("#efc04f", "#c98015")
    lip = 10 if not pressed else 5
    return (
        f"<defs>{linear('face', [(0, top), (0.55, '#f6b737'), (1, bottom)])}"
        f"{linear('lip', [(0, '#b9740f'), (1, '#8a520a')])}{linear('gloss', [(0, '#fff', 0.55), (1, '#fff', 0)])}</defs>"
        f'<rect x="2" y="{6 + lip}" width="{w - 4}" height="{h - 10 - lip}" rx="{r}" fill="#000" opacity="0.25"/>'
        f'<rect x="2" y="{4 + lip}" width="{w - 4}" height="{h - 10 - lip}" rx="{r}" fill="url(#lip)"/>'
        f'<rect x="2" y="2" width="{w - 4}" height="{h - 10 - lip}" rx="{r}" fill="url(#face)" stroke="#fff3c4" stroke-width="2"/>'
        f'<rect x="14" y="8" width="{w - 28}" height="{(h - 10 - lip) * 0.42:.1f}" rx="{r - 12}" fill="url(#gloss)"/>'
    )


def plain_button():
    w, h, r = 300, 132, 40
    return (
        f"<defs>{linear('face', [(0, '#ffffff'), (1, '#efe8d8')])}</defs>"
        f'<rect x="2" y="16" width="{w - 4}" height="{h - 20}" rx="{r}" fill="#000" opacity="0.18"/>'
        f'<rect x="2" y="12" width="{w - 4}" height="{h - 20}" rx="{r}" fill="#d6ccb4"/>'
        f'<rect x="2" y="2" width="{w - 4}" height="{h - 20}" rx="{r}" fill="url(#face)" stroke="#ffffff" stroke-width="2"/>'
    )


def green_button():
    w, h, r = 300, 132, 40
    return (
        f"<defs>{linear('face', [(0, '#2b8f55'), (1, '#176238')])}{linear('gloss', [(0, '#fff', 0.35), (1, '#fff', 0)])}</defs>"
        f'<rect x="2" y="16" width="{w - 4}" height="{h - 20}" rx="{r}" fill="#000" opacity="0.22"/>'
        f'<rect x="2" y="12" width="{w - 4}" height="{h - 20}" rx="{r}" fill="#155c35"/>'
        f'<rect x="2" y="2" width="{w - 4}" height="{h - 20}" rx="{r}" fill="url(#face)" stroke="#7fd6a0" stroke-width="2"/>'
        f'<rect x="14" y="8" width="{w - 28}" height="40" rx="{r - 12}" fill="url(#gloss)"/>'
    )


def round_button(face_top, face_bottom, ring):
    return (
        f"<defs>{radial('face', [(0, face_top), (1, face_bottom)], cx=0.5, cy=0.35, r=0.7)}</defs>"
        '<circle cx="64" cy="70" r="58" fill="#000" opacity="0.25"/>'
        f'<circle cx="64" cy="64" r="58" fill="url(#face)" stroke="{ring}" stroke-width="3"/>'
        '<ellipse cx="64" cy="34" rx="38" ry="18" fill="#fff" opacity="0.18"/>'
    )


def shine():
    return (
        f"<defs>{linear('s', [(0, '#fff', 0), (0.5, '#fff', 0.75), (1, '#fff', 0)], x2=1, y2=0)}</defs>"
        '<path d="M24 0 H56 L32 120 H0 Z" fill="url(#s)"/>'
    )


def panel():
    return (
        f"<defs>{shadow_filter('sh', 8, 6, 0.35)}{linear('p', [(0, '#fffdf8'), (1, PANEL)])}</defs>"
        f'<rect x="24" y="20" width="212" height="212" rx="40" fill="url(#p)" stroke="{PANEL_EDGE}" stroke-width="2" filter="url(#sh)"/>'
    )


def panel_header():
    return (
        f"<defs>{linear('h', [(0, '#2c8a57'), (1, '#1a6440')])}</defs>"
        '<path d="M0 40 C0 18 18 0 40 0 H180 C202 0 220 18 220 40 V110 H0 Z" fill="url(#h)"/>'
        '<path d="M0 104 H220 V110 H0 Z" fill="#0f4a2e" opacity="0.5"/>'
    )


def dark_panel():
    return '<rect x="0" y="0" width="160" height="160" rx="36" fill="#06251a" fill-opacity="0.55" stroke="#ffffff" stroke-opacity="0.16" stroke-width="2"/>'


def band():
    return (
        f"<defs>{linear('b', [(0, '#155c3c'), (1, '#0b3a26')])}</defs>"
        '<rect x="1" y="1" width="158" height="158" rx="36" fill="url(#b)" stroke="#f2c14e" stroke-opacity="0.5" stroke-width="2"/>'
    )


def switch(on):
    fill = "url(#on)" if on else "#c3cbc6"
    return (
        f"<defs>{linear('on', [(0, '#4cc47f'), (1, '#2a9a5a')])}</defs>"
        f'<rect x="1" y="1" width="118" height="66" rx="33" fill="{fill}"/>'
        '<rect x="1" y="1" width="118" height="66" rx="33" fill="none" stroke="#000" stroke-opacity="0.12" stroke-width="2"/>'
    )


def knob():
    return (
        f"<defs>{shadow_filter('k', 2.5, 2, 0.35)}{linear('kn', [(0, '#ffffff'), (1, '#eef0ee')])}</defs>"
        '<circle cx="34" cy="32" r="26" fill="url(#kn)" filter="url(#k)"/>'
    )


def tab(selected):
    if not selected:
        return '<rect x="0" y="0" width="160" height="112" rx="28" fill="#000" fill-opacity="0.18"/>'
    return (
        f"<defs>{linear('t', [(0, '#2f9a62'), (1, '#1d7446')])}</defs>"
        '<rect x="0" y="0" width="160" height="112" rx="28" fill="url(#t)" stroke="#8fe0b0" stroke-width="3"/>'
    )


def track():
    return '<rect x="0" y="0" width="120" height="40" rx="20" fill="#000" fill-opacity="0.35"/><rect x="2" y="2" width="116" height="12" rx="6" fill="#000" fill-opacity="0.2"/>'


def fill_bar(top, bottom):
    return (
        f"<defs>{linear('f', [(0, top), (1, bottom)])}</defs>"
        '<rect x="0" y="0" width="120" height="40" rx="20" fill="url(#f)"/>'
        '<rect x="10" y="5" width="100" height="10" rx="5" fill="#fff" fill-opacity="0.45"/>'
    )


def badge():
    return (
        '<rect x="2" y="2" width="76" height="44" rx="22" fill="#e0303e" stroke="#ffffff" stroke-width="4"/>'
    )


def item_frame(selected):
    stroke = f'stroke="{GOLD}" stroke-width="7"' if selected else f'stroke="{PANEL_EDGE}" stroke-width="2"'
    ground = "#fff8e6" if selected else "#f6f1e6"
    return f'<rect x="4" y="4" width="312" height="392" rx="30" fill="{ground}" {stroke}/>'


def selected_mark():
    return (
        f"<defs>{shadow_filter('m', 2, 2, 0.3)}</defs>"
        '<circle cx="40" cy="40" r="32" fill="#2eaa62" stroke="#ffffff" stroke-width="5" filter="url(#m)"/>'
        '<path d="M24 41 L35 52 L56 29" fill="none" stroke="#fff" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>'
    )


def reward_mark():
    return (
        f"<defs>{linear('r', [(0, '#ffd76a'), (1, '#e59a1c')])}{shadow_filter('m', 2, 2, 0.3)}</defs>"
        f'<rect x="6" y="6" width="148" height="64" rx="32" fill="url(#r)" stroke="#fff3c4" stroke-width="3" filter="url(#m)"/>'
        '<rect x="44" y="22" width="44" height="32" rx="7" fill="#5a3a06"/><path d="M90 33 L108 23 V53 L90 43 Z" fill="#5a3a06"/>'
        '<path d="M60 29 L73 38 L60 47 Z" fill="#ffd76a"/>'
    )


def spinner():
    return (
        '<circle cx="48" cy="48" r="38" fill="none" stroke="#fff" stroke-opacity="0.2" stroke-width="10"/>'
        '<path d="M48 10 A38 38 0 0 1 86 48" fill="none" stroke="#fff" stroke-width="10" stroke-linecap="round"/>'
    )


def input_field():
    return (
        '<rect x="1" y="1" width="158" height="94" rx="24" fill="#ffffff" stroke="#d7cdb6" stroke-width="2"/>'
        '<rect x="6" y="4" width="148" height="10" rx="5" fill="#000" fill-opacity="0.06"/>'
    )


def bar(top):
    stops = [(0, "#041a10", 0.0), (1, "#041a10", 0.55)] if not top else [(0, "#041a10", 0.55), (1, "#041a10", 0.0)]
    return f"<defs>{linear('b', stops)}</defs><rect width='120' height='200' fill='url(#b)'/>"


def row():
    return (
        '<rect x="0" y="0" width="160" height="132" rx="26" fill="#ffffff" stroke="#eadfc8" stroke-width="2"/>'
    )


def divider():
    return f"<defs>{linear('d', [(0, PANEL_EDGE, 0), (0.5, PANEL_EDGE), (1, PANEL_EDGE, 0)], x2=1, y2=0)}</defs><rect width='200' height='4' fill='url(#d)'/>"


def pictures():
    yield Picture("UI/ButtonGold", 300, 132, gold_button(), border=(56, 40, 56, 56))
    yield Picture("UI/ButtonGoldPressed", 300, 132, gold_button(True), border=(56, 40, 56, 56))
    yield Picture("UI/ButtonGoldShine", 56, 120, shine())
    yield Picture("UI/ButtonPlain", 300, 132, plain_button(), border=(56, 40, 56, 56))
    yield Picture("UI/ButtonGreen", 300, 132, green_button(), border=(56, 40, 56, 56))
    yield Picture("UI/ButtonRoundGold", 128, 132, round_button("#ffd76a", "#e08f16", "#fff3c4"))
    yield Picture("UI/ButtonRound", 128, 132, round_button("#2d8c58", "#0f4a2e", "#8fe0b0"))
    yield Picture("UI/Panel", 260, 260, panel(), border=(80, 80, 80, 80))
    yield Picture("UI/PanelHeader", 220, 110, panel_header(), border=(60, 50, 60, 20))
    yield Picture("UI/PanelDark", 160, 160, dark_panel(), border=(50, 50, 50, 50))
    yield Picture("UI/Band", 160, 160, band(), border=(50, 50, 50, 50))
    yield Picture("UI/SwitchOn", 120, 68, switch(True), border=(40, 30, 40, 30))
    yield Picture("UI/SwitchOff", 120, 68, switch(False), border=(40, 30, 40, 30))
    yield Picture("UI/SwitchKnob", 68, 68, knob())
    yield Picture("UI/Tab", 160, 112, tab(False), border=(40, 40, 40, 40))
    yield Picture("UI/TabSelected", 160, 112, tab(True), border=(40, 40, 40, 40))
    yield Picture("UI/ProgressTrack", 120, 40, track(), border=(22, 18, 22, 18))
    yield Picture("UI/ProgressFillGold", 120, 40, fill_bar("#ffe08a", "#e59a1c"), border=(22, 18, 22, 18))
    yield Picture("UI/ProgressFillGreen", 120, 40, fill_bar("#6fd69a", "#23894e"), border=(22, 18, 22, 18))
    yield Picture("UI/Badge", 80, 48, badge(), border=(26, 22, 26, 22))
    yield Picture("UI/ItemFrame", 320, 400, item_frame(False), border=(44, 44, 44, 44))
    yield Picture("UI/ItemFrameSelected", 320, 400, item_frame(True), border=(44, 44, 44, 44))
    yield Picture("UI/SelectedMark", 80, 84, selected_mark())
    yield Picture("UI/RewardMark", 160, 80, reward_mark())
    yield Picture("UI/Spinner", 96, 96, spinner())
    yield Picture("UI/InputField", 160, 96, input_field(), border=(36, 36, 36, 36))
    yield Picture("UI/BarTop", 120, 200, bar(True), border=(0, 0, 0, 0))
    yield Picture("UI/BarBottom", 120, 200, bar(False), border=(0, 0, 0, 0))
    yield Picture("UI/Row", 160, 132, row(), border=(40, 40, 40, 40))
    yield Picture("UI/Divider", 200, 4, divider())
