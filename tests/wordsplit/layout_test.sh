#!/usr/bin/env bash
# A fresh layout gives exactly the reference word counts. The checksums are written out here,
# apart from the data folder's own list, so that changed counts cannot pass with a changed list.
set -euo pipefail
layout="${1:?usage: layout_test.sh SCRIPTS_LAYOUT}"
build="$(mktemp -d)"
trap 'rm -rf "$build"' EXIT

"$layout" "$build"
cd "$build/bin/wordsegment"
sha256sum --check --strict <<'SUMS'
fd27e15b83ee7a55d8e17731a397eb4d389cbe2afd1c26afcba8ee2634c0a6d5  unigrams.txt
ad08486017fba22db8b577ff1faad08fc6b02f5c7d16cd36c193591f0494f9df  bigrams.txt
0e5079e9a76bf19f303b8fa070a37372d8e9bf5af7f36225d95da1c8df357e00  words.txt
SUMS
# Nothing else is laid out beside them.
[ "$(ls -A | sort | tr '\n' ' ')" = "bigrams.txt unigrams.txt words.txt " ]
