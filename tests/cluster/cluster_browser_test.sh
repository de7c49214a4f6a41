#!/usr/bin/env bash
# The cluster's shop over HTTPS in Debian's Chromium (browser/cluster.test.mjs):
#   cluster_browser_test.sh WORK_FOLDER
# playwright-core comes from npm into WORK_FOLDER (tests/support/browser.sh).
set -euo pipefail
# shellcheck source=tests/cluster/cluster_lib.sh
source "$(dirname "$0")/cluster_lib.sh"
# shellcheck source=tests/support/browser.sh
source "$root/tests/support/browser.sh"
npm_folder=$1
browser_modules "$npm_folder"
cp "$root/tests/cluster/browser/cluster.test.mjs" "$npm_folder/"
# The SHA-256 of the certificate's public key, which Chromium trusts alone.
spki=$(openssl x509 -in "${parts[CERTIFICATE]}" -pubkey -noout | openssl pkey -pubin -outform der |
  openssl dgst -sha256 -binary | base64)
cd "$npm_folder"
SHOP_URL=${parts[URL]} HTTP_URL=${parts[HTTP_URL]} CERTIFICATE_SPKI=$spki NODE_EXTRA_CA_CERTS=${parts[CERTIFICATE]} \
  node --test cluster.test.mjs
