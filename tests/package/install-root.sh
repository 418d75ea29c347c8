#!/usr/bin/env bash
# The Debian package builds and holds what a site needs; its vesk-cli,
# unpacked into a scratch install root, runs init and demo and keeps its
# home in the user's folder, not beside the program.
#   bash tests/package/install-root.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    fail "cpack could not build the package"
fi
debs=("$work"/out/vesk_*.deb)
[ -f "${debs[0]}" ] || fail "no vesk_*.deb was written"
deb=${debs[0]}

info=$(dpkg-deb --info "$deb")
grep -q '^ Package: vesk$' <<<"$info" || fail "the package is not named vesk"
depends=$(grep '^ Depends:' <<<"$info") || fail "the package names no dependencies"
for lib in libqt6sql6-sqlite libqt6core6 libqt6widgets6; do
    grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done

contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
for path in ./usr/bin/vesk ./usr/bin/vesk-cli ./usr/bin/vesk-termsim \
    ./usr/share/applications/vesk.desktop ./usr/share/icons/hicolor/scalable/apps/vesk.svg \
    ./usr/share/vesk/fonts/DejaVuSans.ttf ./usr/share/vesk/fonts/DejaVuSans-Bold.ttf \
    ./usr/share/man/man1/vesk-cli.1.gz ./usr/share/doc/vesk/fonts-copyright; do
    grep -qx -- "$path" <<<"$contents" || fail "the package lacks $path"
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
desktop="$root/usr/share/applications/vesk.desktop"
grep -qx 'Categories=Office;' "$desktop" || fail "the menu entry is not in the Office menu"
grep -qx 'Icon=vesk' "$desktop" || fail "the menu entry names no icon"
grep -qx 'Exec=vesk' "$desktop" || fail "the menu entry does not start vesk"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "the menu entry is not valid"
fi
zcat "$root/usr/share/man/man1/vesk-cli.1.gz" | grep -q '^\.TH VESK-CLI 1' || fail "the manual page is not readable"

# No --home and no VESK_HOME: the installed program's home is the user's.
user="$work/user"
mkdir -p "$user"
cli=(env -u VESK_HOME HOME="$user" QT_QPA_PLATFORM=offscreen "$root/usr/bin/vesk-cli")
"${cli[@]}" init >"$work/init.log" 2>&1 || { cat "$work/init.log" >&2; fail "vesk-cli init failed"; }
home="$user/.local/share/VESK"
[ -f "$home/VelmoraVESK.ini" ] || fail "init kept no settings in $home"
[ -f "$home/VelmoraVESK.db" ] || ls "$home"/*/VelmoraVESK.db >/dev/null 2>&1 || fail "init made no data file under $home"
[ ! -e "$root/usr/bin/VelmoraVESK.ini" ] || fail "the home was made beside the installed program"
"${cli[@]}" demo --persons 20 --from 2024-03-01 --to 2024-03-31 >"$work/demo.log" 2>&1 \
    || { cat "$work/demo.log" >&2; fail "vesk-cli demo failed"; }
"${cli[@]}" compute --from 2024-03-01 --to 2024-03-31 >"$work/compute.log" 2>&1 \
    || { cat "$work/compute.log" >&2; fail "vesk-cli compute failed on the demo site"; }
"${cli[@]}" report --kind 0 --format pdf --out "$work/k0.pdf" --from 2024-03-01 --to 2024-03-31 >"$work/report.log" 2>&1 \
    || { cat "$work/report.log" >&2; fail "vesk-cli report failed on the demo site"; }
[ -s "$work/k0.pdf" ] || fail "the report wrote no PDF"
echo "package: $(basename "$deb") builds, installs and runs init, demo, compute and a report"
