#!/usr/bin/env bash
# Makes the hold-and-modify ILBM fixtures of this folder with netpbm (Debian
# package netpbm): the 13 x 11 picture of ../images as HAM6 and HAM8 over a
# 5-bit colour map, so that modified channels keep low bits of the colour on
# their left, each with ilbmtoppm's decoding next to it (*.ref.ppm).
set -euo pipefail
export LC_ALL=C
cd "$(dirname "$0")"
for planes in 6 8; do
  ppmtoilbm -ham$planes -hammap rgb5 ../images/rgb.ppm > ham$planes.iff 2>/dev/null
  ilbmtoppm ham$planes.iff 2>/dev/null | ppmtoppm > ham$planes.iff.ref.ppm
done
