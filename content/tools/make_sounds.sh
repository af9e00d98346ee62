#!/bin/sh
# Makes the sample sounds in content/resources/Sound with sox (scripts/setup
# installs it): short tones and clicks for the interface as WAV, a soft pad loop
# for the menu music as Ogg Vorbis (music is streamed; effects stay WAV, decoded
# once). Mono, 22050 Hz, 16-bit; repeatable (-R) and undithered (-D), so running
# it again gives the same files. content/resources/Sound/AudioTable.csv
# maps the sounds' ids to these files.
set -eu
out="$(cd "$(dirname "$0")/.." && pwd)/resources/Sound"
mkdir -p "$out"
make() { # name, then sox effects after the output file
    name=$1
    shift
    sox -R -D -n -r 22050 -c 1 -b 16 "$out/$name.wav" "$@"
}
music() { # the same, encoded as Ogg Vorbis (quality 4) through a WAV made aside
    name=$1
    shift
    tmp="$(mktemp -d)"
    sox -R -D -n -r 22050 -c 1 -b 16 "$tmp/$name.wav" "$@"
    sox -R "$tmp/$name.wav" -C 4 "$out/$name.ogg"
    rm -rf "$tmp"
    rm -f "$out/$name.wav"
}

# Menu music: an 8-second chord on whole-hertz partials with a slow swell, so
# that both end exactly on a cycle and the loop has no seam.
music menu_pad synth 8 sine 220 sine 262 sine 330 sine 440 remix - tremolo 0.25 35 gain -n -14
# After the ending: the same pad a fourth lower and softer.
music menu_pad_end synth 8 sine 165 sine 196 sine 247 sine 330 remix - tremolo 0.125 30 gain -n -16

# Buttons: clicks of a few milliseconds.
make click synth 0.04 sine 1800 fade q 0.002 0.04 0.035 gain -n -6
make menu_click synth 0.06 sine 1200 fade q 0.002 0.06 0.05 gain -n -6

# In-level top bar: a rising blip to show it, a falling one to hide it.
make show_btn synth 0.18 sine 500-900 fade q 0.01 0.18 0.1 gain -n -8
make hide_btn synth 0.18 sine 900-500 fade q 0.01 0.18 0.1 gain -n -8

# Windows popping up and back.
make pop_up synth 0.12 triangle 660-990 fade q 0.005 0.12 0.08 gain -n -9
make pop_back synth 0.12 triangle 990-660 fade q 0.005 0.12 0.08 gain -n -9

# Tip box: a plucked two-note chime.
make tip synth 0.35 pluck 880 pluck 1320 remix - fade q 0.002 0.35 0.3 gain -n -8

# Paper flip: a short burst of soft noise.
make flip_paper synth 0.14 brownnoise lowpass 3000 fade q 0.01 0.14 0.1 gain -n -10
