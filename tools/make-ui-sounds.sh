#!/usr/bin/env bash
# Makes the two built-in answer sounds of resources/sounds with sox:
# ok.wav, a bright rising two-note chime; wrong.wav, a soft falling two-note "boop".
# Run again only to change them; the results are committed.
set -euo pipefail
out="$(cd "$(dirname "$0")/.." && pwd)/resources/sounds"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
note() { # name seconds frequency waveform
  sox -n -r 22050 -c 1 -b 16 "$tmp/$1.wav" synth "$2" "$4" "$3" \
    fade h 0.004 "$2" "$(awk "BEGIN { print $2 * 0.8 }")" vol 0.5
}
note ok1 0.11 1046.5 sine
note ok2 0.30 1568.0 sine
sox "$tmp/ok1.wav" "$tmp/ok2.wav" "$out/ok.wav"
note wr1 0.16 392.0 triangle
note wr2 0.30 311.1 triangle
sox "$tmp/wr1.wav" "$tmp/wr2.wav" "$out/wrong.wav" lowpass 1800
soxi "$out/ok.wav" "$out/wrong.wav" | grep -E "Input File|Duration"
