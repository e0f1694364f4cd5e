#!/usr/bin/env bash
# Lighthouse's performance and best-practices scores for the page in build/web ($ZIB_WEB_DIR), served by a plain
# static server (python3 -m http.server: nothing compressed on the way), as a phone in landscape
# (915 x 412 at 2.625) with Lighthouse's own mobile throttling, in Debian's chromium.
# Installs lighthouse (tests/web/lighthouse/) the first time.
#   tests/web/lighthouse.sh [--port N] [--out DIR]   (reports in DIR, build/web-test/lighthouse by default)
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$(pwd)
port=8632
out="$root/build/web-test/lighthouse"
while [ $# -gt 0 ]; do
  case "$1" in
    --port) port="$2"; shift ;;
    --out) out="$2"; shift ;;
    *) echo "usage: tests/web/lighthouse.sh [--port N] [--out DIR]" >&2; exit 2 ;;
  esac
  shift
done
page="${ZIB_WEB_DIR:-build/web}"
[ -f "$page/index.html" ] || { echo "no page in $page (scripts/web.sh --build-only)"; exit 1; }
chromium=$(command -v chromium || command -v chromium-browser) || { echo "no chromium"; exit 1; }
if [ ! -x tests/web/lighthouse/node_modules/.bin/lighthouse ]; then
  (cd tests/web/lighthouse && npm install --no-audit --no-fund --silent)
fi
mkdir -p "$out"
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$page" >/dev/null 2>&1 &
server=$!
trap 'kill $server 2>/dev/null' EXIT
sleep 1
flags="--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking --disable-component-update --disable-sync"
[ "$(id -u)" -eq 0 ] && flags="$flags --no-sandbox"
CHROME_PATH="$chromium" tests/web/lighthouse/node_modules/.bin/lighthouse "http://127.0.0.1:$port/" \
  --quiet --only-categories=performance,best-practices --form-factor=mobile \
  --screenEmulation.mobile --screenEmulation.width=915 --screenEmulation.height=412 \
  --screenEmulation.deviceScaleFactor=2.625 --max-wait-for-load=90000 \
  --chrome-flags="$flags" --output=json --output=html --output-path="$out/report"
node -e '
  const r = require(process.argv[1]);
  const a = k => r.audits[k] ? r.audits[k].displayValue : "?";
  console.log(`performance ${Math.round(r.categories.performance.score * 100)}, best practices ${Math.round(r.categories["best-practices"].score * 100)}; ` +
              `first contentful paint ${a("first-contentful-paint")}, largest contentful paint ${a("largest-contentful-paint")}, ` +
              `total blocking time ${a("total-blocking-time")}, speed index ${a("speed-index")}`);
  const failed = Object.values(r.categories["best-practices"].auditRefs).map(x => r.audits[x.id]).filter(x => x.score !== null && x.score < 1);
  if (failed.length) console.log("best practices not met: " + failed.map(x => x.id).join(", "));
' "$out/report.report.json"
