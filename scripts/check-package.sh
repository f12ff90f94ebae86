#!/usr/bin/env bash
# Checks the Debian package: the desktop entry and the AppStream metadata it ships validate,
# lintian finds no error, and (as root) it installs, runs, and purges leaving nothing behind.
#   scripts/check-package.sh [PACKAGE.deb]     (default: builds it with scripts/package.sh)
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -gt 0 ]; then
  deb=$(realpath "$1")
else
  bash scripts/package.sh >&2
  deb=$(ls build-package/packages/ravo_*_"$(dpkg --print-architecture)".deb)
  deb=$(realpath "$deb")
fi
[ -f "$deb" ] || { echo "check-package: no package at $deb" >&2; exit 1; }
echo "== $deb"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/root"

echo "== desktop-file-validate"
desktop-file-validate "$work"/root/usr/share/applications/*.desktop

echo "== appstreamcli validate"
appstreamcli validate --no-net "$work"/root/usr/share/metainfo/*.metainfo.xml

# Kept tags, all informational: binary-has-unneeded-section (.comment of the C runtime's
# objects, which plain strip keeps).
echo "== lintian"
lintian --fail-on error --display-info "$deb"

if [ "$(id -u)" -ne 0 ]; then
  echo "== not root: skipping installing, running and removing the package"
  exit 0
fi
if dpkg-query -W -f='${Status}' ravo 2>/dev/null | grep -q "installed"; then
  echo "check-package: ravo is installed already; remove it first" >&2
  exit 1
fi

fail() { echo "check-package: $*" >&2; exit 1; }

echo "== dpkg -i"
if ! dpkg -i "$deb"; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -f --no-install-recommends
fi
dpkg -L ravo > "$work/files"

echo "== installed programs"
first=$(/usr/bin/ravo-solve "1 2 3/4 5 6/7 0 8" | head -n 1)
[ "$first" = "Found 4" ] || fail "ravo-solve on the worked example printed '$first'"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/bin/ravo --version | grep -q "$(dpkg-query -W -f='${Version}' ravo)" ||
  fail "ravo --version does not show the package's version"
touch "$work/doc"
XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=offscreen /usr/bin/ravo -p "$work/doc" ||
  fail "ravo does not start with Qt's offscreen platform"
for page in ravo ravo-solve; do
  man -w "$page" | grep -qx "/usr/share/man/man1/$page.1.gz" || fail "man -w $page"
done
bash -c 'source /usr/share/bash-completion/bash_completion
  _completion_loader ravo-solve; complete -p ravo-solve' || fail "no bash completion"

echo "== dpkg --purge"
dpkg --purge ravo
! dpkg-query -W -f='${Status}' ravo 2>/dev/null | grep -q "installed" || fail "still installed"
left=0
while IFS= read -r path; do
  if [ -d "$path" ]; then
    # A folder stays only while another package owns it too.
    dpkg -S "$path" >/dev/null 2>&1 || { echo "left behind: $path/" >&2; left=1; }
  elif [ -e "$path" ] || [ -L "$path" ]; then
    echo "left behind: $path" >&2
    left=1
  fi
done < "$work/files"
[ "$left" -eq 0 ] || fail "files of the package are left after purge"
echo "== package checks passed"
