#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan + UBSan) and runs each for a bounded
# time over its corpus (fuzz/<name>/corpus/, the kept regression inputs). All
# targets run side by side. FUZZ_SECONDS sets the time per target (default 60).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}

cmake --preset fuzz >/dev/null
manifest=build/fuzz/fuzz-targets.txt
[ -s "$manifest" ] || { echo "run-fuzz: no fuzz targets"; exit 0; }
# Only the fuzz targets and what they link are built with clang.
mapfile -t targets < <(cut -d= -f1 "$manifest")
cmake --build --preset fuzz -j"$(nproc)" --target "${targets[@]}"

mkdir -p build/fuzz/runs
pids=()
names=()
while IFS='=' read -r name dir; do
  [ -n "$name" ] || continue
  work=build/fuzz/runs/$name
  rm -rf "$work" && mkdir -p "$work/corpus"
  [ -d "$dir/corpus" ] && cp -r "$dir/corpus/." "$work/corpus/"
  dict=()
  [ -f "$dir/dict" ] && dict=(-dict="$dir/dict")
  bin=$(find build/fuzz -name "$name" -type f -perm -u+x | head -1)
  "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    "${dict[@]}" -artifact_prefix="$work/" "$work/corpus" >"$work/log" 2>&1 &
  pids+=($!)
  names+=("$name")
done <"$manifest"

failed=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzz ${names[$i]}: ok ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "build/fuzz/runs/${names[$i]}/log" | grep -o '[0-9]*$') runs)"
  else
    echo "fuzz ${names[$i]}: FAILED; the input is kept under build/fuzz/runs/${names[$i]}/"
    tail -40 "build/fuzz/runs/${names[$i]}/log"
    failed=1
  fi
done
exit $failed
