# shellcheck shell=bash
# The set-up that the commands in this folder share. Sourced, not run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build

packages=(cmake make python3 g++-mingw-w64-i686-win32 doctest-dev
    wine wine64 wine32:i386 qemu-user xvfb fonts-wqy-microhei)

fail() {
    echo "error: $*" >&2
    exit 1
}

read_options() {
    export VERAZOD_EMULATE=
    case "$*" in
    "") ;;
    --emulate) VERAZOD_EMULATE=1 ;;
    *) fail "usage: $0 [--emulate]" ;;
    esac
}

install_packages() {
    local package missing=() as_root=(env DEBIAN_FRONTEND=noninteractive)
    command -v dpkg-query >/dev/null || fail "these scripts are written for Debian 12"
    for package in "${packages[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo "${as_root[@]}")
    "${as_root[@]}" dpkg --add-architecture i386
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" apt-get install -qq --no-install-recommends "${missing[@]}" ||
        fail "could not install: ${missing[*]}"
}

# build_project TARGET...
build_project() {
    mkdir -p "$build"
    # Each command ends all that runs in the Wine prefix, so only one may run at a time.
    exec 9>"$build/lock"
    flock -n 9 || fail "another command is using $build"
    cmake -S "$root" -B "$build" --log-level=WARNING -DCMAKE_RULE_MESSAGES=OFF
    cmake --build "$build" --parallel "$(nproc)" --target "$@"
}

start_xvfb() {
    local number
    # Xvfb picks a free display and names it once it is ready.
    exec 8< <(exec Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -noreset \
        2>"$build/xvfb.log" 9>&-)
    xvfb_pid=$!
    read -r -t 60 -u 8 number || fail "Xvfb did not start; see $build/xvfb.log"
    export DISPLAY=:$number
}

# For kernels that execute no 32-bit program. Wine starts programs through a wine-preloader that
# lies beside its loader, so a private copy of the loaders can send them through QEMU, while the
# 64-bit services run natively.
make_emulating_loader() {
    local home=$build/wine/emulator
    rm -rf "$home"
    mkdir -p "$home/lib/wine"
    cp /usr/lib/wine/wine{,64} "$home/lib/wine" # copies: they find their home by their real path
    ln -s /usr/lib/wine/wineserver "$home/lib/wine"
    ln -s /usr/lib/{i386,x86_64}-linux-gnu "$home/lib"
    ln -s /usr/share "$home"
    # Without -R every start takes most of a minute.
    printf '#!/bin/sh\nexec qemu-i386 -R 0x7fff0000 "$@"\n' >"$home/lib/wine/wine-preloader"
    chmod +x "$home/lib/wine/wine-preloader"
    VERAZOD_LOADERS=$home/lib/wine
}

# After this, scripts/wine-run can run programs.
start_wine() {
    unset WINEARCH WINELOADER
    export WINEPREFIX=$build/wine/prefix WINEDEBUG=${WINEDEBUG:--all}
    # No install prompts, no crash dialogs, and no entries in the user's desktop menus.
    export WINEDLLOVERRIDES='mscoree,mshtml=;winedbg.exe,winemenubuilder.exe=d'
    export VERAZOD_LOADERS=/usr/lib/wine
    mkdir -p "$WINEPREFIX"
    wine_started=1

    timeout 20 "$VERAZOD_LOADERS/wine" --version &>/dev/null || VERAZOD_EMULATE=1
    if [[ $VERAZOD_EMULATE ]]; then
        echo "32-bit programs run under emulation."
        make_emulating_loader
    fi

    [[ ! -e $WINEPREFIX/ready ]] || return 0
    echo "Making the Wine prefix."
    if ! timeout 300 env LC_ALL=zh_CN.UTF-8 "$VERAZOD_LOADERS/wine64" wineboot -i \
        &>"$build/wine/boot.log" || ! timeout 120 wineserver -w ||
        [[ ! -e $WINEPREFIX/drive_c/windows/syswow64/kernel32.dll ]]; then
        fail "Wine cannot run 32-bit programs here; see $build/wine/boot.log"
    fi
    touch "$WINEPREFIX/ready"
}

stop_all() {
    if [[ ${wine_started:-} ]]; then
        timeout 30 wineserver -k || true # fails when it has ended by itself
        timeout 30 wineserver -w || true
    fi
    if [[ ${xvfb_pid:-} ]] && kill "$xvfb_pid" 2>/dev/null; then
        wait "$xvfb_pid" || true
    fi
}
trap stop_all EXIT
