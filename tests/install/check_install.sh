#!/usr/bin/env bash
# Installs the build into a scratch folder and checks what a user gets: the folder's layout,
# the files a fresh installation starts with, programs that run from wherever the folder is,
# and the start script, which runs the launcher in a working folder of the user's own.
#
#   check_install.sh BUILD_DIR WORK_DIR
#
# The installed English edition is replaced by a stand-in that records how it was started, so
# no window opens.
set -uo pipefail

build=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

install=$work/install
cmake --install "$build" --prefix "$install" >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; exit 1; }

for file in Ferrolens_CE ferrolens ferrolens-cli E/Ferrolens_E; do
    [ -x "$install/$file" ] || fail "$file is not installed as a program"
done
for file in Config.txt RCCONFIG.ini Report1.docx Report2.docx Report3.docx Report4.docx ExcelE.xlsx Excel2E.xlsx \
            ferrolens.desktop ferrolens.svg samples/demo-job.rbl; do
    [ -f "$install/$file" ] || fail "$file is not installed"
done
[ "$(od -An -tx1 "$install/Config.txt" | tr -d ' \n')" = 01 ] || fail "Config.txt does not hold the single byte 1"
grep -q '^\[Options\]' "$install/RCCONFIG.ini" || fail "RCCONFIG.ini has no [Options] section"
# The built-in defaults and the installed file judge alike.
"$install/ferrolens-cli" json "$install/samples/demo-job.rbl" >"$work/defaults.json" || fail "ferrolens-cli json failed"
"$install/ferrolens-cli" --settings "$install/RCCONFIG.ini" json "$install/samples/demo-job.rbl" >"$work/installed.json"
cmp -s "$work/defaults.json" "$work/installed.json" || fail "the installed RCCONFIG.ini differs from the built-in defaults"
grep -qx "Exec=\"$install/ferrolens\" %F" "$install/ferrolens.desktop" || fail "the desktop entry does not name the start script"
grep -qx "Icon=$install/ferrolens.svg" "$install/ferrolens.desktop" || fail "the desktop entry does not name the icon"
# Nothing for the system folders in a plain installation.
[ ! -e "$install/usr" ] || fail "a plain installation holds system files"

# The folder still works after it is moved; the templates are found beside ferrolens-cli.
mv "$install" "$work/moved"
install=$work/moved
(cd "$work" && "$install/ferrolens-cli" report "$install/samples/demo-job.rbl" --format Report1 -o report.docx) \
    >"$work/report.log" 2>&1 || { cat "$work/report.log" >&2; fail "ferrolens-cli report from the moved folder failed"; }

# Stand-ins for the editions.
chinese=no
[ -e "$install/C/Ferrolens_C" ] && chinese=yes
for edition in E/Ferrolens_E C/Ferrolens_C; do
    [ -e "$install/$edition" ] || continue
    cat >"$install/$edition" <<EOF
#!/bin/sh
{ pwd; printf '%s|' "\$@"; echo; } > started.tmp && mv started.tmp started.txt
echo $edition > edition.txt
EOF
    chmod +x "$install/$edition"
done
touch "$work/stamp"
wait_for() {
    local i
    for i in $(seq 100); do [ -e "$1" ] && return 0; sleep 0.1; done
    return 1
}

home=$work/home
mkdir -p "$work/caller"
(cd "$work/caller" && FERROLENS_HOME=$home "$install/ferrolens" job.rbl /abs/other.rbl) || fail "the start script failed"
wait_for "$home/started.txt" || fail "the start script did not start the English edition"
[ "$(cat "$home/started.txt" 2>/dev/null)" = "$home"$'\n'"$work/caller/job.rbl|/abs/other.rbl|" ] \
    || fail "the edition ran with: $(cat "$home/started.txt" 2>/dev/null)"
cmp -s "$home/Config.txt" "$install/Config.txt" || fail "Config.txt was not copied into the working folder"
cmp -s "$home/RCCONFIG.ini" "$install/RCCONFIG.ini" || fail "RCCONFIG.ini was not copied into the working folder"
[ "$(readlink "$home/E")" = "$install/E" ] || fail "E is not linked to the installation"
[ "$(readlink "$home/Report1.docx")" = "$install/Report1.docx" ] || fail "the templates are not linked"
if [ $chinese = yes ]; then
    [ "$(readlink "$home/C")" = "$install/C" ] || fail "C is not linked to the installation"
else
    [ ! -e "$home/C" ] || fail "C is linked although this installation has no Chinese edition"
fi

# Started by XDG_DATA_HOME, through a link on the PATH; the user's own files stay, and the links
# follow the installation that is started.
mkdir -p "$work/bin" "$work/data/ferrolens"
ln -s "$install/ferrolens" "$work/bin/ferrolens"
printf '\001edited' >"$work/data/ferrolens/Config.txt"
echo "[Options]" >"$work/data/ferrolens/RCCONFIG.ini"
ln -s /nowhere "$work/data/ferrolens/E"
(cd "$work" && env -u FERROLENS_HOME XDG_DATA_HOME=$work/data PATH="$work/bin:$PATH" ferrolens) || fail "ferrolens on the PATH failed"
wait_for "$work/data/ferrolens/started.txt" || fail "ferrolens on the PATH did not start the edition"
[ "$(cat "$work/data/ferrolens/Config.txt")" = $'\001edited' ] || fail "the user's Config.txt was replaced"
[ "$(cat "$work/data/ferrolens/RCCONFIG.ini")" = "[Options]" ] || fail "the user's RCCONFIG.ini was replaced"
[ "$(readlink "$work/data/ferrolens/E")" = "$install/E" ] || fail "a stale E link was not renewed"

# The Chinese edition chosen: started where there is one, else the launcher's failure reaches
# the caller.
printf '\000' >"$home/Config.txt"
rm -f "$home/started.txt"
if [ $chinese = yes ]; then
    (cd "$work" && FERROLENS_HOME=$home "$install/ferrolens") || fail "the Chinese edition could not be started"
    wait_for "$home/started.txt" && [ "$(cat "$home/edition.txt")" = C/Ferrolens_C ] \
        || fail "the Chinese edition was not started"
else
    if (cd "$work" && FERROLENS_HOME=$home "$install/ferrolens" 2>"$work/missing.err"); then
        fail "a missing Chinese edition was not reported"
    fi
    grep -q "cannot start C/Ferrolens_C" "$work/missing.err" || fail "no message for the missing Chinese edition"
fi

# Nothing was written into the installation.
written=$(find "$install" -newer "$work/stamp")
[ -z "$written" ] || fail "files were written into the installation: $written"

if [ $failures -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "installation checked in $work"
