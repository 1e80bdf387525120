#!/bin/sh
# Contact sheets of a built assets folder, at full size and at the size a 460-pixel-wide window shows
# (a table 1125 units wide in 460 pixels: a card about 61 pixels wide). Usage: contact-sheets.sh ASSETS OUT
set -eu
assets=$1
out=$2
mkdir -p "$out"
pics="$assets/Pictures"
felt='#1f6b45'
window=20.44%  # 460 / 1125 of a layout unit, from pictures drawn at two pixels a unit

for style in Classic LargePrint Deco; do
    faces=$(for s in Hearts Diamonds Clubs Spades; do for r in 1 2 3 4 5 6 7 8 9 10 11 12 13; do
        printf '%s ' "$pics/Cards/$style/$s.$r.png"; done; done)
    montage $faces -tile 13x4 -geometry +6+6 -background "$felt" "$out/faces-$style-full.png"
    montage $faces -resize "$window" -tile 13x4 -geometry +3+3 -background "$felt" "$out/faces-$style-window.png"
    # what a column shows of each card (its top 67 units) and what a fanned waste shows (its left 55)
    montage $faces -crop 300x134+0+0 -resize "$window" -tile 13x4 -geometry +3+3 -background "$felt" "$out/faces-$style-top-strip.png"
    montage $faces -crop 110x444+0+0 -resize "$window" -tile 26x2 -geometry +3+3 -background "$felt" "$out/faces-$style-left-strip.png"
done
for group in Backs Backgrounds Trophies Icons UI Calendar Gift Brand Piles Stock Particles; do
    montage "$pics/$group"/*.png -tile 8x -geometry '+8+8' -background "$felt" "$out/$group-full.png"
    montage "$pics/$group"/*.png -resize "$window" -tile 8x -geometry '+4+4' -background "$felt" "$out/$group-window.png"
done
for group in CardFaces CardBack Background CardsWinAnimation; do
    montage "$pics/Previews/$group"/*.png -tile 6x -geometry '+8+8' -background '#fdf9ef' "$out/previews-$group-full.png"
    montage "$pics/Previews/$group"/*.png -resize "$window" -tile 6x -geometry '+4+4' -background '#fdf9ef' "$out/previews-$group-window.png"
done
