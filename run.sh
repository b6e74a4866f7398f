#!/usr/bin/env bash
# Builds KELOmira (installing missing Debian packages first) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
exec ./build/kelomira "$@"
