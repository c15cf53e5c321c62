#!/usr/bin/env bash
# Checks a built .deb as a Debian packager would, and fails on the first finding:
#   - lintian: no error, no warning and no hardening tag (informational tags are shown; the tags
#     overridden, each with its reason, are in packaging/lintian-overrides);
#   - the program is hardened: PIE, full RELRO with bind-now, stack protector;
#   - the program names no folder of the build machine and reads no variable for its help folder;
#   - every file is dated the changelog's newest entry (so that each build gives the same bytes), and
#     the manual pages carry its day in the form man and mandoc read, with no warning from mandoc.
#
#   packaging/check-package.sh PACKAGE.deb SOURCE-DIR
set -euo pipefail
deb=$1
source_dir=$(realpath "$2")

fail() { echo "check-package: $1" >&2; exit 1; }

echo "== lintian $(basename "$deb")"
findings=$(lintian --display-info --fail-on error,warning "$deb" 2>&1) || { echo "$findings"; fail "lintian"; }
echo "$findings" | grep -v 'running with root privileges' || true
if grep -q 'hardening-' <<<"$findings"; then fail "the program is not fully hardened"; fi

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
program=$root/usr/bin/brisvane

echo "== hardening of /usr/bin/brisvane"
# Each output is read whole first: grep -q would close the pipe early and fail it under pipefail.
header=$(readelf -h "$program") segments=$(readelf -l "$program") dynamic=$(readelf -d "$program")
symbols=$(readelf --dyn-syms -W "$program")
grep -q 'Type:.*DYN' <<<"$header" || fail "not a position-independent executable"
grep -q 'GNU_RELRO' <<<"$segments" || fail "no RELRO segment"
grep -Eq 'BIND_NOW|FLAGS.*NOW' <<<"$dynamic" || fail "not linked with bind-now"
grep -q '__stack_chk_fail' <<<"$symbols" || fail "no stack protector"

echo "== no build path, no help variable in /usr/bin/brisvane"
# Qt's string literals are UTF-16: strings -el reads those, strings -a the 8-bit ones.
texts=$( (strings -a "$program"; strings -el "$program") | sort -u)
if grep -F -e "$source_dir" -e BRISVANE_ <<<"$texts"; then
  fail "the program names the build machine's folders or an environment variable (above)"
fi

# dpkg's own reading of the changelog is the reference for the dates the build derived from it.
epoch=$(dpkg-parsechangelog -l "$source_dir/packaging/changelog" -STimestamp)
day=$(date -u -d "@$epoch" +%F)
echo "== every file dated the changelog's newest entry, $(date -u -d "@$epoch" '+%F %T') UTC"
stray=$(find "$root" -mindepth 1 -printf '%T@ %P\n' | awk -v epoch="$epoch" 'int($1) != epoch')
[ -z "$stray" ] || { echo "$stray"; fail "files with another time (above)"; }

echo "== manual pages dated $day, no warning from mandoc"
pages=$(find "$root/usr/share/man" -name '*.1.gz' | sort)
[ -n "$pages" ] || fail "no manual page"
for page in $pages; do
  mandoc -T lint -W warning "$page" || fail "mandoc warns about ${page#"$root"}"
  th=$(zcat "$page" | grep -m1 '^\.TH')
  grep -q "^\.TH BRISVANE 1 \"$day\" " <<<"$th" || fail "${page#"$root"} is dated otherwise: $th"
done
echo "ok"
