# The start of every shell test (sourced): the scripts' library, the checks,
# what the tests know of the shop and its HTTP requests, the C locale and a
# work folder ($work) removed at the end.
set -uo pipefail
export LC_ALL=C
# shellcheck source=scripts/lib/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/lib.sh"
# shellcheck source=tests/support/checks.sh
source "$root/tests/support/checks.sh"
# shellcheck source=tests/support/shop.sh
source "$root/tests/support/shop.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=tests/support/http.sh
source "$root/tests/support/http.sh"
