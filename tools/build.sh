# shellcheck shell=sh
# What ./play, ./test and .ci/run share. Source it with `root` set to the top of the repository.
: "${root:?}"

# Installs those of tools/packages.txt that are missing; asks for a password only if there are any.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: please install the counterparts of tools/packages.txt yourself." >&2
        return
    fi
    missing=$(grep -v '^#' "$root/tools/packages.txt" | xargs -n1 | while read -r package; do
        dpkg-query --show --showformat '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            printf '%s ' "$package"
    done)
    [ -n "$missing" ] || return 0

    echo "Installing $missing" >&2
    as_root=
    [ "$(id -u)" -eq 0 ] || as_root=sudo
    # One unreachable source need not stop us: the installation fails by itself if it matters.
    $as_root apt-get update -qq || true
    # shellcheck disable=SC2086
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
} >&2

# build PRESET [TARGET...]
build() {
    preset=$1
    shift
    [ -f "$root/build/$preset/build.ninja" ] || cmake -S "$root" --preset "$preset"
    cmake --build "$root/build/$preset" --target "${@:-all}"
} >&2
