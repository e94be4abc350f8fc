#!/usr/bin/env bash
# gbk-sources.sh SOURCE-DIR COPY-DIR
# Copies every C++ source and header of the tree, converted from UTF-8 to GBK,
# into COPY-DIR (a file is rewritten only when its copy changed), for a
# compiler that keeps a literal's bytes as they stand but cannot convert them
# itself. Fails when a character's GBK form holds a 0x5C byte ('\'): in a
# literal it would escape the next byte, at the end of a comment line it would
# join the next line to the comment.
set -euo pipefail
src=$1
dst=$2
status=0
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
cd "$src"
while IFS= read -r -d '' file; do
    out="$dst/${file#./}"
    if ! iconv -f UTF-8 -t GBK "$file" > "$tmp"; then
        echo "$file: not convertible to GBK" >&2
        status=1
        continue
    fi
    # UTF-8 never holds 0x5C inside a character, so more of them in the copy
    # means a character that GBK spells with one.
    if [ "$(tr -cd '\\' < "$file" | wc -c)" != "$(tr -cd '\\' < "$tmp" | wc -c)" ]; then
        lines=$(diff <(LC_ALL=C awk '{ print gsub(/\\/, "") }' "$file") \
                     <(LC_ALL=C awk '{ print gsub(/\\/, "") }' "$tmp") | sed -n 's/^\([0-9]*\)c.*/\1/p' | tr '\n' ' ' || true)
        echo "$file: line $lines: a character whose GBK form holds a 0x5C byte" >&2
        status=1
        continue
    fi
    if ! cmp -s "$tmp" "$out"; then
        mkdir -p "$(dirname "$out")"
        cp "$tmp" "$out"
    fi
done < <(find . \( -path ./build -o -path ./.git \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -type f -print0)
exit $status
