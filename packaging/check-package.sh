#!/usr/bin/env bash
# Builds the Debian package from a configured and built tree (argument: the
# build folder) and checks it as Debian checks packages: lintian finds no
# error, the installed desktop entry validates, the program is stripped, the
# manual page compressed and the copyright file in place. Lintian's warnings
# are printed, not failed. Ends with 77 (skipped) where lintian is missing.
set -euo pipefail
build=$1

if ! command -v lintian >/dev/null; then
  echo "SKIPPED: lintian is not installed (scripts/install-deps.sh installs it); the package was not checked"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  exit 1
fi
deb=$(echo "$work"/*.deb)
dpkg-deb -x "$deb" "$work/root"
root=$work/root

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
[ -f "$root/usr/share/doc/lifeviewer/copyright" ] || fail "no /usr/share/doc/lifeviewer/copyright"
[ -f "$root/usr/share/man/man1/lifeviewer.1.gz" ] || fail "no compressed manual page"
if readelf -S "$root/usr/bin/lifeviewer" | grep -q '\.symtab'; then fail "the program is not stripped"; fi
desktop-file-validate "$root/usr/share/applications/lifeviewer.desktop" || fail "the desktop entry does not validate"

# Lintian ends with 1 when it finds an error (E:), and says so itself.
lintian_status=0
lintian --fail-on error "$deb" >"$work/lintian.txt" 2>&1 || lintian_status=$?
grep -v 'running with root privileges' "$work/lintian.txt" || true
[ "$lintian_status" -eq 0 ] || fail "lintian found errors (status $lintian_status)"

[ "$failures" -eq 0 ] && echo "package $(basename "$deb"): no lintian error"
exit $((failures > 0))
