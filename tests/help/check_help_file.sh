#!/usr/bin/env bash
# Checks the compiled help file: the pages are in it, they are stored in
# windows-1251 under the Russian locale id (so viewers show Cyrillic rather
# than mojibake), and every link and picture they name is inside the file.
# Usage: check_help_file.sh path/to/Orlena.chm
set -uo pipefail
chm=$1
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

[[ -f "$chm" ]] || { echo "FAIL: no help file at $chm" >&2; exit 1; }

listing=$(enum_chmLib "$chm") || { echo "FAIL: enum_chmLib cannot read $chm" >&2; exit 1; }
stored=$(awk '$4 == "normal" && $5 == "file" { sub(/^\//, "", $6); print $6 }' <<<"$listing")
for name in rules.html menu.html toc.hhc; do
  grep -qxF "$name" <<<"$stored" || fail "$name is not in the help file"
done

# The locale id sits in the ITSF header at byte 20, little-endian.
lcid=$(od -An -tx4 -j20 -N4 "$chm" | tr -d ' ')
[[ "$lcid" == 00000419 ]] || fail "locale id is 0x$lcid, not 0x419 (Russian)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
extract_chmLib "$chm" "$work" >/dev/null || { echo "FAIL: extract_chmLib failed" >&2; exit 1; }

# Reads a stored text file back from windows-1251; fails unless it decodes
# and holds every expected phrase.
expect_text() {
  local file=$1
  shift
  local text
  if ! text=$(iconv -f WINDOWS-1251 -t UTF-8 "$work/$file"); then
    fail "$file does not decode as windows-1251"
    return
  fi
  for phrase in "$@"; do
    grep -qF -- "$phrase" <<<"$text" || fail "$file lacks \"$phrase\""
  done
}
expect_text rules.html 'charset=windows-1251' 'Правила игры' '36 карт' \
  'туз, король, дама, валет, десятка, девятка, восьмёрка' 'src="removal.png"'
expect_text menu.html 'charset=windows-1251' 'Новая игра' 'Выход' 'Смена рубашки' \
  'Правила игры' 'О программе'
expect_text toc.hhc 'value="Правила игры"' 'value="rules.html"'

# Every local link or picture of the pages and the contents must be stored.
for file in rules.html menu.html toc.hhc; do
  while read -r target; do
    grep -qxF "$target" <<<"$stored" || fail "$file refers to $target, which is not in the help file"
  done < <(grep -oE '(href|src)="[^"#:]+"|name="Local" value="[^"]+"' "$work/$file" |
    sed -E 's/.*"([^"]+)"$/\1/')
done

if ((failures > 0)); then
  echo "$failures check(s) failed for $chm" >&2
  exit 1
fi
echo "help file $chm: pages, encoding and links are fine"
