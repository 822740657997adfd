# Shared by the checks in this folder, which all take: BUILD_FOLDER ROUNDS [FIRST_SEED]
# Round N has seed N, so a failure is repeated by giving 1 and that number. See docs/soak.md.
set -euo pipefail
export LC_ALL=C
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?"usage: $0 BUILD_FOLDER ROUNDS [FIRST_SEED]"}" && pwd)
rounds=${2:?"how many rounds?"}
first_seed=${3:-1}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
home=$scratch/home
output=$scratch/output
saves=(late middle new)
seed=$first_seed
failures=0
launcher=(timeout "${SOAK_HANG_SECONDS:-800}")

# Plays the commands on standard input as a script, with any further options, into $output.
drive() {
    "${launcher[@]}" "$build/velmora-drive" --home "$home" --seed "$seed" "$@" /dev/stdin >"$output" 2>&1
}

# The values that the last script asked for, one a line.
answers() {
    sed -n 's/^ok //p' "$output"
}

# Starts a home afresh from one of saves/.
new_home() {
    rm -rf "$home"
    drive <"$here/saves/$1.drive"
}

# Whether a run that ended with this status was refused or played, and neither crashed nor hung.
ended_in_order() {
    (($1 <= 1)) && ! grep -qE 'Sanitizer|runtime error:' "$output"
}

# Commands that fail unless the player can get from wherever they are into battle.
can_play_on() {
    cat <<END
autoplay 30
ready
expect errors == []
END
}

open_settings() {
    cat <<END
tap View/Bottom>Button/Menu
wait 1.5
tap View/ExpandMenu>Button/System
wait 1
END
}

# Commands that answer the settings' Save or Load button with yes.
use_cloud() {
    open_settings
    echo "tap View/Setting>Button/$1"
    echo "tap View/CommonSelect>Button/Yes"
}

save_to_cloud() {
    drive <<END
start
ready
$(use_cloud Save)
wait 5
END
}

fail() {
    echo "FAILED with seed $seed: $*"
    grep -vx ok "$output" | uniq | tail -n 40 | cut -c 1-400 | sed 's/^/    /' || true
    failures=$((failures + 1))
}

# Calls the function once for each seed, and ends the check.
run_rounds() {
    for ((seed = first_seed; seed < first_seed + rounds; ++seed)); do
        RANDOM=$seed
        "$1"
    done
    echo "$(basename "$0"): $rounds rounds from seed $first_seed, $failures failed"
    exit $((failures > 0))
}
