#!/bin/sh
# Makes the engine sample's sound (content/resources/sample/click.wav) with sox:
# a bright two-note chime of a quarter second for the sample button. Mono,
# 22050 Hz, 16-bit; repeatable (-R) and undithered (-D), so running it again
# gives the same file.
set -eu
out="$(cd "$(dirname "$0")/.." && pwd)/resources/sample"
mkdir -p "$out"
sox -R -D -n -r 22050 -c 1 -b 16 "$out/click.wav" \
    synth 0.25 sine 1320 sine 1980 remix - fade q 0.003 0.25 0.2 gain -n -8
