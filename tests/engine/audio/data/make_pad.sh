#!/bin/sh
# Makes the test pair pad.wav / pad.ogg: two seconds of the menu pad's chord,
# encoded as the sound script encodes music (content/tools/make_sounds.sh).
set -eu
cd "$(dirname "$0")"
sox -R -D -n -r 22050 -c 1 -b 16 pad.wav synth 2 sine 220 sine 262 sine 330 sine 440 remix - tremolo 0.25 35 gain -n -14
sox -R pad.wav -C 4 pad.ogg
