#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# zelk-batch's start against /bin/true: a 30-year loan's payment, measured
# with hyperfine in one run (the two commands alternate in warm caches),
# and the ratio of the means beside its goal.
# Usage: bench/batch_startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
runs=${2:-300}
batch=$build/batch/zelk-batch
[[ -x $batch ]] || { echo "missing $batch (build $build first)" >&2; exit 1; }
command -v hyperfine >/dev/null || { echo "hyperfine is missing (scripts/deps.sh installs it)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
loan="$batch --display 360n.5i200000vp"
[[ $($loan) == 1199.10 ]] || { echo "$loan does not give 1199.10" >&2; exit 1; }
hyperfine -N --warmup 50 --runs "$runs" --export-json "$work/times.json" /bin/true "$loan"
python3 - "$work/times.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))["results"]
true, batch = r[0], r[1]
print(f"zelk-batch / true: mean {batch['mean'] / true['mean']:.2f}, "
      f"fastest {batch['min'] / true['min']:.2f} (goal <= 1.2)")
PY
