#!/usr/bin/env bash
# Builds the fuzz targets (the clang-fuzz preset) and runs each one for SECONDS seconds (default 60),
# all side by side, from the seed corpus in fuzz/corpus/. Inputs that reach new code are kept in
# build/clang-fuzz/runs/TARGET/corpus/ for the next run. A crash, a hang or a sanitizer report fails
# the run, which then names the input that shows it. FUZZ_JOBS=N runs N processes per target.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
jobs="${FUZZ_JOBS:-1}"
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ && "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: [FUZZ_JOBS=N] scripts/fuzz.sh [SECONDS]" >&2
  exit 2
fi

scripts/install-deps.sh --fuzz
cmake --preset clang-fuzz
cmake --build --preset clang-fuzz -j "$(nproc)"

# The longest input each target takes: the content target's seeds are a few levels and words.
declare -A max_len=([content]=16384 [protocol]=4096 [store]=2048)
targets=(content protocol store)
runs="$PWD/build/clang-fuzz/runs"
pids=()
for target in "${targets[@]}"; do
  work="$runs/$target"
  rm -rf "$work/crashes"
  mkdir -p "$work/corpus" "$work/crashes"
  options=(-max_total_time="$seconds" -timeout=30 -max_len="${max_len[$target]}" -dict="fuzz/$target.dict"
           -artifact_prefix="$work/crashes/" -print_final_stats=1)
  [[ "$jobs" -gt 1 ]] && options+=(-fork="$jobs")
  "build/clang-fuzz/fuzz/fuzz_$target" "${options[@]}" "$work/corpus" "fuzz/corpus/$target" >"$work/log" 2>&1 &
  pids+=($!)
done

passed=0
failed=0
for i in "${!targets[@]}"; do
  target="${targets[$i]}"
  work="$runs/$target"
  status=0
  wait "${pids[$i]}" || status=$?
  # The last status line of libFuzzer: "#RUNS ... cov: N ft: N corp: N/SIZE ... exec/s: N ..."
  last=$(grep -E '^#[0-9]+' "$work/log" | tail -n 1 || true)
  executions=$(sed -E 's/^#([0-9]+).*/\1/' <<<"$last")
  coverage=$(grep -oE 'cov: [0-9]+' <<<"$last" || true)
  corpus=$(find "$work/corpus" -type f | wc -l)
  executions=${executions:-0}
  echo "fuzz_$target: $executions executions in ${seconds}s ($((executions / seconds))/s, ${coverage:-cov: ?}), $corpus inputs kept"
  reproducers=$(find "$work/crashes" -type f | sort)
  if [[ $status -ne 0 || -n "$reproducers" ]]; then
    failed=$((failed + 1))
    echo "fuzz_$target FAILED (exit code $status); its report:"
    # From the first report line on: the sanitizer's or libFuzzer's own, with the stack.
    report=$(sed -n '/^==[0-9]*== \?ERROR\|runtime error:\|^terminate called\|^SUMMARY/,$p' "$work/log")
    head -n 80 <<<"$report"
    for file in $reproducers; do
      echo "reproducer: $file"
      echo "  run it again: build/clang-fuzz/fuzz/fuzz_$target $file"
    done
    echo "full log: $work/log"
  else
    passed=$((passed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
