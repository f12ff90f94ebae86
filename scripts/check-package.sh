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

fail() { echo "check-package: $*" >&2; exit 1; }

echo "== depends, recommends, section"
field() { dpkg-deb -f "$deb" "$1"; }
depends=$(field Depends)
recommends=$(field Recommends)
echo "Depends: $depends"
echo "Recommends: $recommends"
case ", $depends," in *" qt6-qpa-plugins"*) fail "Depends names qt6-qpa-plugins" ;; esac
case ", $depends," in *", fonts-noto-cjk | fonts-wqy-microhei,"*) ;;
  *) fail "Depends lacks 'fonts-noto-cjk | fonts-wqy-microhei'" ;; esac
for recommended in qt6-translations-l10n qt6-wayland; do
  case ", $recommends," in *", $recommended,"*) ;; *) fail "Recommends lacks $recommended" ;; esac
  case ", $depends," in *" $recommended,"*) fail "Depends names $recommended" ;; esac
done
[ "$(field Section)" = education ] || fail "Section is $(field Section), not education"

echo "== one id for the desktop entry, the icons and the metadata"
share="$work/root/usr/share"
metainfos=("$share"/metainfo/*.metainfo.xml)
[ ${#metainfos[@]} -eq 1 ] || fail "not one metainfo file: ${metainfos[*]}"
id=$(basename "${metainfos[0]}" .metainfo.xml)
echo "id: $id"
[ "$(ls "$share/applications")" = "$id.desktop" ] || fail "desktop files: $(ls "$share/applications")"
desktop="$share/applications/$id.desktop"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry's icon is not $id"
grep -qx "StartupNotify=true" "$desktop" || fail "the desktop entry lacks StartupNotify=true"
grep -qx "Name=[ -~]*" "$desktop" || fail "the desktop entry has no English Name"
grep -q "^Name\[zh_CN\]=8数码问题" "$desktop" || fail "the desktop entry has no Chinese Name"
grep -qx "Categories=Education;ComputerScience;" "$desktop" || fail "categories disagree with the section"
metainfo="${metainfos[0]}"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $id.desktop"
grep -q "<icon type=\"stock\">$id</icon>" "$metainfo" || fail "the metainfo's icon is not $id"
icons=$(find "$share/icons" -type f -printf '%f\n' | sort -u | tr '\n' ' ')
[ "$icons" = "$id.png $id.svg " ] || fail "icons named otherwise: $icons"
for size in 16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256; do
  [ -f "$share/icons/hicolor/$size/apps/$id.png" ] || fail "no $size icon"
done
[ -f "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"

echo "== screenshots of the real program"
for shot in main-window result-view advanced-dialog; do
  png="$share/doc/ravo/screenshots/$shot.png"
  file "$png" | grep -q "PNG image data" || fail "$shot.png is not a PNG in the package"
done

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
status=0
line=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$work/config" \
  /usr/bin/ravo 2>&1 >/dev/null) || status=$?
[ "$status" -eq 1 ] && [ "$(printf '%s\n' "$line" | wc -l)" -eq 1 ] ||
  fail "ravo without a display ended with status $status: $line"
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
