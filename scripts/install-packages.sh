#!/usr/bin/env bash
# Installs the Debian packages Ferrolens needs, only those that are missing, so it is
# quick and safe to run again. Usage: install-packages.sh run|test|deb
set -euo pipefail

# Qt for the drawing surfaces; metric-compatible fonts for "Arial"/"Times New Roman" and a
# CJK font, so Chinese member names are drawn as glyphs and not as boxes. Qt's Linguist tools
# compile the Chinese edition's translation; Qt's own Chinese translation makes its dialog
# buttons Chinese there.
run_packages=(build-essential cmake ninja-build pkg-config libcli11-dev nlohmann-json3-dev
              qt6-base-dev qt6-qpa-plugins qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
              fonts-liberation2 fonts-wqy-microhei libpugixml-dev libzip-dev)
test_packages=("${run_packages[@]}" libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
               python3-docx python3-openpyxl)
# dpkg-shlibdeps (dpkg-dev) finds the package's library dependencies; CPack uses `file` to
# find the programs among the installed files.
deb_packages=("${run_packages[@]}" dpkg-dev file)

case "${1:-}" in
  run) wanted=("${run_packages[@]}") ;;
  test) wanted=("${test_packages[@]}") ;;
  deb) wanted=("${deb_packages[@]}") ;;
  *) echo "usage: $0 run|test|deb" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
