#!/usr/bin/env bash
# Plays ./check and tools/install-packages on a bare machine: one without git, and a user who is not root and has no
# sudo. Each must say what it cannot do, and a check must not pass over unmerged text because git came only later.
#
#   check_scripts_test.sh SOURCE_FOLDER
set -euo pipefail
source=$(realpath "$1")

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
fail() {
    echo "Failed: $*" >&2
    exit 1
}

# Every command of the machine but git and sudo.
bare=$scratch/bare
mkdir "$bare"
for command in /usr/bin/* /usr/sbin/*; do
    name=${command##*/}
    [[ $name == git || $name == sudo || -e $bare/$name ]] || ln -s "$command" "$bare/$name"
done
real_git=$(command -v git)

# A copy of the tree's scripts, with a file that a merge left unjoined.
tree() {
    local folder=$scratch/$1
    mkdir -p "$folder/tools"
    cp "$source/check" "$folder/"
    cp "$source/tools/install-packages" "$source/tools/check-unmerged" "$folder/tools/"
    printf 'bash\n' >"$folder/packages.txt"
    printf 'one\n<<<<<<< ours\ntwo\n=======\nthree\n>>>>>>> theirs\n' >"$folder/notes.txt"
    "$real_git" -C "$folder" init -q
    "$real_git" -C "$folder" add -A
    echo "$folder"
}

# Without git the unmerged text cannot be looked for, and that is said.
folder=$(tree without-git)
out=$(PATH=$bare "$folder/tools/check-unmerged" 2>&1) || fail "check-unmerged without git failed: $out"
[[ $out == *"git is not installed"* ]] || fail "check-unmerged without git said nothing of it: $out"
out=$(PATH=$bare:$(dirname "$real_git") "$folder/tools/check-unmerged" 2>&1) && fail "unmerged text passed: $out"
[[ $out == *"notes.txt:2:<<<<<<< ours"* && $out == *"Unmerged text is left"* ]] || fail "unmerged text not named: $out"

# A checkout that another user owns is one that git refuses to read, and that is said rather than that there is none.
if ((EUID == 0)); then
    folder=$(tree owned-by-another)
    chmod -R a+rX "$folder"
    out=$(setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME="$scratch" "$folder/tools/check-unmerged" 2>&1) ||
        fail "check-unmerged in another user's checkout failed: $out"
    [[ $out == *"git cannot read this checkout"* && $out == *"dubious ownership"* ]] ||
        fail "check-unmerged in another user's checkout did not give git's reason: $out"
fi

folder=$scratch/without-git
# On a bare machine the packages, git among them, come first, and the unmerged text is found after them.
printf '#!/usr/bin/env bash\nln -s "%s" "%s/git"\n' "$real_git" "$scratch/installed" >"$folder/tools/install-packages"
printf '#!/usr/bin/env bash\necho "formatted" >&2\n' >"$folder/tools/format"
chmod +x "$folder/tools/install-packages" "$folder/tools/format"
mkdir "$scratch/installed"
out=$(PATH=$scratch/installed:$bare "$folder/check" 2>&1) && fail "a bare machine's check passed unmerged text: $out"
[[ $out == *"Unmerged text is left"* && $out != *formatted* ]] ||
    fail "a bare machine's check did not stop at the unmerged text: $out"

# A user who is not root and has no sudo is told how the packages can be installed, and nothing is tried.
folder=$(tree no-sudo)
printf 'bash\nglimora-absent-package\n' >"$folder/packages.txt"
chmod -R a+rX "$folder"
as_user=()
((EUID != 0)) || as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
out=$("${as_user[@]}" env PATH="$bare" "$folder/tools/install-packages" 2>&1) && fail "it passed without root: $out"
[[ $out == *"sudo is not installed"* && $out == *"apt-get install --no-install-recommends glimora-absent-package"* ]] ||
    fail "no clear message without root and sudo: $out"
[[ $out != *"bash"* ]] || fail "an installed package was named: $out"

echo "The check's scripts say what a bare machine lacks."
