# The scripts' library (sourced by every script in scripts/ and every shell
# test), one file per concern:
#   log.sh       messages, die, usage
#   process.sh   pid files, "still ours", stopping a process, running as a user,
#                the CPU time of process trees
#   wait.sh      waiting for a condition with a timeout and a reason
#   folders.sh   the folder the servers' users can reach, else one in /tmp
#   ports.sh     whether a port is taken, a free one
#   build.sh     building the programs the demo and the benchmarks run
#   template.sh  configuration files from templates, replaced in one step
#   env.sh       reading another script's KEY=value lines
#   pgbouncer.sh starting the connection poolers, their pids
#   web.sh       the kinds of web server (web/<kind>/): instances of our own,
#                Debian's services
#   shoppers.sh  a bounded load of shoppers who retry a failed connection once,
#                the verdicts on their searches
lib=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$lib/../.." && pwd)
# shellcheck disable=SC2034  # for the scripts that source this
templates=$root/scripts/templates
# shellcheck source=scripts/lib/log.sh
source "$lib/log.sh"
# shellcheck source=scripts/lib/process.sh
source "$lib/process.sh"
# shellcheck source=scripts/lib/wait.sh
source "$lib/wait.sh"
# shellcheck source=scripts/lib/folders.sh
source "$lib/folders.sh"
# shellcheck source=scripts/lib/ports.sh
source "$lib/ports.sh"
# shellcheck source=scripts/lib/build.sh
source "$lib/build.sh"
# shellcheck source=scripts/lib/template.sh
source "$lib/template.sh"
# shellcheck source=scripts/lib/env.sh
source "$lib/env.sh"
# shellcheck source=scripts/lib/pgbouncer.sh
source "$lib/pgbouncer.sh"
# shellcheck source=scripts/lib/web.sh
source "$lib/web.sh"
# shellcheck source=scripts/lib/shoppers.sh
source "$lib/shoppers.sh"
