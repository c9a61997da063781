#!/usr/bin/env bash
# Makes docs/fight.gif, the README's animated picture: the bot plays level 1 on seed 1 in a
# window (under Xvfb when there is no display), brakka --record-frames writes every 4th frame, and
# Pillow (Debian's python3-pil, installed here when missing) joins frames FROM to TO into a GIF.
#   bash scripts/make-fight-gif.sh [-j N] [OUT.gif] [FROM] [TO]   (default: docs/fight.gif 560 800)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
shift "$JOBS_SHIFT"
out="${1:-docs/fight.gif}"
from="${2:-560}"
to="${3:-800}"

# Debian's own interpreter, where python3-pil is (a python3 earlier on PATH may not see it).
python=/usr/bin/python3
if ! "$python" -c "import PIL" 2>/dev/null; then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get install -y -qq --no-install-recommends python3-pil
fi

cmake --preset dev >/dev/null
cmake --build --preset dev -j "$JOBS" --target brakka

frames="$(mktemp -d)"
data="$(mktemp -d)"
trap 'rm -rf "$frames" "$data"' EXIT
run=(./build/dev/app/brakka --autoplay 1 --seed 1 --frames "$((to + 1))" --record-frames "$frames" --data-dir "$data")
if [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a -s "-screen 0 1280x1024x24" "${run[@]}" >/dev/null
else
    "${run[@]}" >/dev/null
fi

"$python" - "$frames" "$out" "$from" "$to" <<'PY'
import sys
from pathlib import Path
from PIL import Image

frames, out, first, last = Path(sys.argv[1]), sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
files = [f for f in sorted(frames.glob("frame-*.png")) if first <= int(f.stem.split("-")[1]) <= last]
if not files:
    sys.exit(f"make-fight-gif: no frames between {first} and {last}")
# Half size: a phone's portrait screen at 270 x 480 keeps the file small enough for a README.
pictures = [Image.open(f).convert("RGB").resize((270, 480), Image.LANCZOS) for f in files]
palette = pictures[len(pictures) // 2].quantize(colors=128)
pictures = [p.quantize(palette=palette, dither=Image.Dither.NONE) for p in pictures]
pictures[0].save(out, save_all=True, append_images=pictures[1:], duration=67, loop=0, optimize=True)
print(f"make-fight-gif: {out}, {len(pictures)} frames from {files[0].name} to {files[-1].name}")
PY
