#!/usr/bin/env bash
# Side by side: converting the same MusicXML files with orvane-convert,
# MuseScore 3 and Verovio, each through its own command line, timed with
# hyperfine (wall clock, median of several runs, one warm-up). Verovio has
# no command line of its own here: a few lines of node load the file and
# write MEI, as the peers' check script loads it.
#
#   bench/peers/side-by-side.sh [FILE.xml ...]
#
# Without files: the largest piano piece of the shared files (both hands)
# and a string quartet. Needs a build (build/run/orvane-convert) and the
# peers (../shared/peers/install.sh). Run it by hand; it is not part of the
# suite. RUNS (default 5) sets the runs per row.
set -euo pipefail
cd "$(dirname "$0")/../.."
shared=${ORVANE_SHARED_DIR:-$(cd .. && pwd)/shared}
runs=${RUNS:-5}
convert=$PWD/build/run/orvane-convert
verovio=${VEROVIO_DIR:-/tmp/peers/node/node_modules/verovio}
[ -x "$convert" ] || { echo "build first: $convert is missing" >&2; exit 1; }
command -v hyperfine >/dev/null || { echo "hyperfine is missing (apt install hyperfine)" >&2; exit 1; }
files=("$@")
if [ ${#files[@]} -eq 0 ]; then
  files=("$shared/musicxml/osmd/test/data/ScottJoplin_EliteSyncopations.xml"
         "$shared/musicxml/osmd/test/data/Mozart_String_Quartet_in_G_K._387_1st_Mvmnt_excerpt.musicxml")
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cat >"$out/verovio.mjs" <<JS
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
const dir = '$verovio';
const { default: createVerovioModule } = await import(pathToFileURL(path.join(dir, 'dist/verovio-module.mjs')));
const vrv = await import(pathToFileURL(path.join(dir, 'dist/verovio.mjs')));
const tk = new vrv.VerovioToolkit(await createVerovioModule());
if (!tk.loadData(fs.readFileSync(process.argv[2], 'utf8'))) process.exit(2);
fs.writeFileSync(process.argv[3], tk.getMEI());
JS
export QT_QPA_PLATFORM=offscreen
for f in "${files[@]}"; do
  name=$(basename "$f")
  echo "== $name ($(stat -c %s "$f") bytes)"
  commands=("cd build/run && ./orvane-convert '$f' '$out/orvane.xml'")
  command -v mscore3 >/dev/null && commands+=("mscore3 -o '$out/mscore.musicxml' '$f'")
  [ -d "$verovio" ] && commands+=("node '$out/verovio.mjs' '$f' '$out/verovio.mei'")
  hyperfine --runs "$runs" --warmup 1 --style basic --export-markdown "$out/$name.md" "${commands[@]}" >/dev/null 2>&1 ||
    hyperfine --runs "$runs" --warmup 1 --style basic -i --export-markdown "$out/$name.md" "${commands[@]}" >/dev/null
  cat "$out/$name.md"
done
