#!/usr/bin/env bash
# check.sh BIN_FOLDER CHECK
set -euo pipefail
bin=$1
scratch=$(mktemp -d)
data=$scratch/data
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
    echo "failed: $*" >&2
    exit 1
}

expect() { grep -qF -- "$2" <<<"$1" || fail "no '$2' in: $1"; }

# eventually WHAT COMMAND...: runs the command until it succeeds.
eventually() {
    local what=$1 deadline=$((SECONDS + 120))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || fail "never $what"
        sleep 0.2
    done
}

drive() { "$bin/dovi-drive" --data-dir "$data" "$@"; }
in_chapter() { drive --scene AdventureChapter1; }
begin_a_game() { printf 'key Escape\nwait 1\nquit\n' | in_chapter >/dev/null; }

check_window() {
    Xvfb -displayfd 3 -screen 0 800x600x24 3>"$scratch/display" 2>/dev/null &
    eventually "a display" test -s "$scratch/display"
    DISPLAY=:$(cat "$scratch/display")
    export DISPLAY

    # The graphics driver's own leaks are not ours to find.
    ASAN_OPTIONS=detect_leaks=0 SDL_RENDER_DRIVER=software "$bin/dovi" --data-dir "$data" --size 640x360 &
    local game=$! window
    window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Dovi$')
    xdotool windowfocus --sync "$window"

    click_main_baru() { xdotool mousemove --window "$window" 320 212 click 1 && grep -qs Dovi_HasSave "$data/preferences.json"; }
    skip_the_stories() { xdotool key Escape && grep -qF 'IntroductionSeen\":true' "$data/preferences.json"; }
    eventually "answered the mouse" click_main_baru
    eventually "answered the keys" skip_the_stories
    kill -TERM $game
    wait $game || fail "it did not close cleanly"
}

# refuses WORDS COMMAND...: one line that says so, and an exit code that is no crash.
refuses() {
    local words=$1 said code=0
    shift
    said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 "$@" 2>&1 </dev/null) || code=$?
    ((code == 1 || code == 2)) || fail "exit code $code from $*"
    expect "$said" "$words"
    (($(wc -l <<<"$said") == 1)) || fail "more than one line: $said"
}

check_bad_input() {
    touch "$scratch/file"
    refuses "Cannot open a window" "$bin/dovi" --data-dir "$data"
    refuses "--help" "$bin/dovi" --nonsense
    refuses "1280x720" "$bin/dovi" --size huge
    refuses "$scratch/file" "$bin/dovi" --data-dir "$scratch/file/below"
    refuses "Nowhere" "$bin/dovi-drive" --data-dir "$data" --scene Nowhere
}

check_driver() {
    local answers
    mapfile -t answers < <(printf '%s\n' 'key Escape' 'wait 0.5' 'walk -2.4 -1.6' 'press Nothing' 'tap one two' \
        "shot $scratch/picture.png" quit look | in_chapter)
    ((${#answers[@]} == 6)) || fail "${#answers[@]} answers"
    expect "${answers[2]}" '{"ok":true,"error":"","scene":"AdventureChapter1","screen":"world","area":"Dalam stasiun"'
    expect "${answers[2]}" '"text":"E • Papan arah"'
    expect "${answers[2]}" '{"kind":"door","name":"Depan stasiun"'
    expect "${answers[3]}" '"ok":false'
    expect "${answers[4]}" '"ok":false'
    expect "$(head -c 4 "$scratch/picture.png" | tail -c 3)" PNG

    # A screen's buttons ignore presses for a moment after it opens, and the look says so; press waits them out.
    rm -rf "$data"
    mapfile -t answers < <(printf '%s\n' 'key Escape' 'wait 0.5' 'key Escape' 'press Lanjutkan' quit | in_chapter)
    expect "${answers[2]}" '"screen":"pause"'
    expect "${answers[2]}" '{"label":"Lanjutkan","rect":'
    [[ ${answers[2]} =~ \{\"label\":\"Lanjutkan\"[^}]*\"enabled\":false ]] || fail "Lanjutkan usable at once: ${answers[2]}"
    expect "${answers[3]}" '"ok":true,"error":"","scene":"AdventureChapter1","screen":"world"'

    # With nothing saved, the menu's Lanjutkan is faded, and pressing it is no success.
    rm -rf "$data"
    mapfile -t answers < <(printf '%s\n' 'wait 0.5' 'press Lanjutkan' quit | drive)
    expect "${answers[1]}" '"ok":false,"error":"the button '"'Lanjutkan'"' is disabled","scene":"MainMenu"'
}

# DOVI_KILLS makes a longer run.
check_killed_while_saving() {
    begin_a_game
    local round driver
    for ((round = 0; round < ${DOVI_KILLS:-10}; round++)); do
        : >"$scratch/answers"
        "$bin/dovi-drive" --data-dir "$data" --scene AdventureChapter1 >"$scratch/answers" \
            < <(yes $'background\nforeground\nwait 0.02') &
        driver=$!
        eventually "began saving" test -s "$scratch/answers"
        sleep "0.0$((RANDOM % 10))"
        kill -KILL $driver
        wait $driver 2>/dev/null || true
        expect "$(echo look | in_chapter)" "Checkpoint dimuat"
    done
}

check_full_disk() {
    begin_a_game
    cp "$data/preferences.json" "$scratch/before"
    local answer
    answer=$(
        trap '' XFSZ
        ulimit -f 1
        printf 'wait 1\nkey Escape\nquit\n' | in_chapter
    )
    expect "$answer" "JEDA / PROGRES BELUM TERSIMPAN"
    cmp "$data/preferences.json" "$scratch/before"
}

"check_${2//-/_}"
