#!/usr/bin/env bash
# layers.sh LAYER ALLOWED...: prints the layer's includes of any other folder, and fails if there are some.
set -euo pipefail
cd "$(dirname "$0")/../src"

layer=$1
allowed=$(IFS='|'; echo "${*:2}")
includes=$(grep -rn '^#include "' "$layer")
! grep -vE "#include \"($allowed)/" <<<"$includes"
