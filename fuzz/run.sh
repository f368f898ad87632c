#!/bin/sh
# Fuzzes one reader for a while: fuzz/run.sh BUILD_FOLDER NAME SECONDS. The corpus grows in BUILD_FOLDER/corpus/NAME
# from fuzz/seeds/NAME. It goes on after a crash, a leak or a hang, and leaves each such input in
# BUILD_FOLDER/crashes/NAME; once the reader is mended, keep it in fuzz/regressions/NAME, where the tests read it again.
set -eu
build=$1 name=$2 seconds=$3
seeds=$(dirname "$0")/seeds/$name
mkdir -p "$build/corpus/$name" "$build/crashes/$name"
exec "$build/fuzz_$name" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 -max_total_time="$seconds" \
    -timeout=10 -rss_limit_mb=2048 -max_len=65536 -artifact_prefix="$build/crashes/$name/" "$build/corpus/$name" "$seeds"
