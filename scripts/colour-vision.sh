#!/usr/bin/env bash
# Shows pictures as people with the common kinds of colour blindness see them, and in greyscale,
# to check that what the game tells apart by colour also differs in shape and brightness.
#
#   scripts/colour-vision.sh PICTURE.png... [--out DIR]
#   scripts/colour-vision.sh --sheet PAGE [--out DIR]
#
# With --sheet it first takes a picture of a page of the art sheet (tools/art_sheet, e.g. "gems" or
# "board"; build it first) in a virtual screen, as DIR/sheet-PAGE.png. For each NAME.png it writes NAME-deuteranopia.png, NAME-protanopia.png, NAME-tritanopia.png and
# NAME-greyscale.png (into DIR, default beside the picture), and NAME-views.png: the picture and the
# four views side by side, in that order. The colour-blind views use the full-severity matrices of
# Machado, Oliveira and Fernandes (2009), applied in linear RGB; the greyscale view is the
# picture's luminance (Rec. 709 weights, also in linear RGB).
#
# Needs ImageMagick (Debian's imagemagick), and for --sheet also xvfb.
set -euo pipefail

declare -A matrix=(
  [deuteranopia]="0.367322 0.860646 -0.227968  0.280085 0.672501 0.047413  -0.011820 0.042940 0.968881"
  [protanopia]="0.152286 1.052583 -0.204868  0.114503 0.786281 0.099216  -0.003882 -0.048116 1.051998"
  [tritanopia]="1.255528 -0.076749 -0.178779  -0.078411 0.930809 0.147602  0.004733 0.691367 0.303900"
  [greyscale]="0.2126 0.7152 0.0722  0.2126 0.7152 0.0722  0.2126 0.7152 0.0722"
)
views=(deuteranopia protanopia tritanopia greyscale)

pictures=()
out=""
sheet=""
while [[ $# -gt 0 ]]; do
  case "$1" in
    --out) out=${2:?--out needs a folder}; shift 2 ;;
    --sheet) sheet=${2:?--sheet needs a page}; shift 2 ;;
    -h | --help) sed -n '2,16p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) pictures+=("$1"); shift ;;
  esac
done
command -v convert >/dev/null || { echo "colour-vision: needs ImageMagick (apt-get install imagemagick)" >&2; exit 1; }

if [[ -n $sheet ]]; then
  command -v xvfb-run >/dev/null || { echo "colour-vision: --sheet needs xvfb (apt-get install xvfb)" >&2; exit 1; }
  tool=${ART_SHEET:-$(dirname -- "$0")/../build/release/tools/art_sheet/art_sheet}
  [[ -x $tool ]] || { echo "colour-vision: build the art sheet first ($tool)" >&2; exit 1; }
  mkdir -p -- "${out:=.}"
  shot="$out/sheet-$sheet.png"
  # The sheet's window is the canvas, pixel for pixel.
  xvfb-run -a -s "-screen 0 1080x1920x24" sh -c '"$1" --page "$2" & sleep 2; import -window root "$3"; kill $!' \
    sh "$tool" "$sheet" "$shot" 2>/dev/null
  pictures+=("$shot")
fi
[[ ${#pictures[@]} -gt 0 ]] || { echo "usage: scripts/colour-vision.sh PICTURE.png... | --sheet PAGE [--out DIR]" >&2; exit 2; }

for picture in "${pictures[@]}"; do
  dir=${out:-$(dirname -- "$picture")}
  mkdir -p -- "$dir"
  name=$(basename -- "$picture" .png)
  made=()
  for view in "${views[@]}"; do
    # -colorspace RGB turns sRGB into linear light; the matrix mixes there; sRGB turns it back.
    convert "$picture" -alpha off -colorspace RGB -color-matrix "${matrix[$view]}" -colorspace sRGB \
      "$dir/$name-$view.png"
    made+=("$dir/$name-$view.png")
  done
  convert "$picture" "${made[@]}" -bordercolor white -border 4 +append "$dir/$name-views.png"
  echo "$dir/$name-views.png"
done
