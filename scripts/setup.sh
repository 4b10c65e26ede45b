# Sourced by ./play, ./test and ./bench: installs what is missing and builds.

project=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() { printf '\033[1m%s\033[0m\n' "$*" >&2; }

install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        say "This is no Debian system, so the packages in packages.txt must be installed by hand."
        return
    fi
    local package missing=() as_root=() installed
    installed=$(dpkg-query -W -f '${db:Status-Status} ${binary:Package}\n' 2>/dev/null | sed -n 's/^installed \([^:]*\).*/\1/p')
    for package in $(grep -v '^#' "$project/packages.txt"); do
        grep -qxF "$package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Vexmoor is built from its sources and needs these Debian packages for that:"
    echo "${missing[*]}" | fold -s >&2
    if ((EUID != 0)); then
        say "Installing them needs administrator rights, so sudo may ask for your password."
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# Finished bake jobs are kept where every clone finds them, as the compiler cache keeps objects; a job's key covers its
# inputs and the code that runs it, and jobs that no bake has read for a week are removed.
export VEXMOOR_BAKE_CACHE=${VEXMOOR_BAKE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vexmoor/bake}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    say "Building ($preset)"
    [[ -f $project/build/$preset/build.ninja ]] || cmake -S "$project" --preset "$preset" --log-level=WARNING >&2
    ninja -C "$project/build/$preset" "$@" >&2
}
