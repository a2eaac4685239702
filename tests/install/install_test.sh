#!/usr/bin/env bash
# Installs the build into a new prefix, and runs the installed game from a folder that is neither the prefix nor the
# build: it must find its assets and its server through its own place alone.
#
#   install_test.sh BUILD_FOLDER VERSION
set -euo pipefail
build=$1 version=$2

scratch=$(mktemp -d)
game=
cleanup() {
    [[ -z $game ]] || kill -KILL -- "-$game" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
    echo "Failed: $*" >&2
    exit 1
}

prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" || fail "cmake --install: $(cat "$scratch/install.log")"
for file in bin/glimora bin/glimora-server share/glimora/assets/server/delays.yaml share/applications/glimora.desktop \
    share/icons/hicolor/scalable/apps/glimora.svg; do
    [[ -e $prefix/$file ]] || fail "the installation has no $file"
done
# The entry starts the installed game and shows its icon by their paths, for a prefix that is not on PATH nor among
# the desktop's data folders; a path with a space is quoted.
entry() { grep '^Exec=' "$1/share/applications/glimora.desktop"; }
[[ $(entry "$prefix") == "Exec=$prefix/bin/glimora" ]] ||
    fail "the desktop entry does not start the installed game: $(entry "$prefix")"
icon=$(grep '^Icon=' "$prefix/share/applications/glimora.desktop")
[[ $icon == "Icon=$prefix/share/icons/hicolor/scalable/apps/glimora.svg" ]] ||
    fail "the desktop entry does not show the installed icon: $icon"
spaced="$scratch/a prefix"
cmake --install "$build" --component desktop --prefix "$spaced" >"$scratch/install.log" ||
    fail "cmake --install: $(cat "$scratch/install.log")"
[[ $(entry "$spaced") == "Exec=\"$spaced/bin/glimora\"" ]] || fail "the desktop entry leaves a space unquoted: $(entry "$spaced")"

mkdir "$scratch/elsewhere"
cd "$scratch/elsewhere"
[[ $("$prefix/bin/glimora" --version) == "Glimora $version" ]] || fail "the installed glimora --version says otherwise"

# Without a screen or sound; the game starts its installed server, and the boot ends once it answers.
log=$scratch/game.log
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy setsid "$prefix/bin/glimora" --profile "$scratch/profile" >"$log" 2>&1 &
game=$!
for ((second = 0; second < 120; second++)); do
    grep -q 'Boot finished\.' "$log" && break
    kill -0 "$game" 2>/dev/null || fail "the installed game ended before its boot finished: $(cat "$log")"
    sleep 1
done
grep -q 'Boot finished\.' "$log" || fail "the installed game did not finish its boot in 2 minutes: $(cat "$log")"
! grep -q 'Error' "$log" || fail "the installed game logged errors: $(grep Error "$log")"
[[ -d $scratch/profile/server ]] || fail "the installed game started no server of its own"
echo "The installed game booted from $PWD with its server."
