# Debian's lighttpd service with the package's configuration, as
# docs/DEPLOYMENT.md tells an administrator ("Production: the Debian
# package"): the functions scripts/lib/web.sh names for every kind.

lighttpd_service_enable() { lighty-enable-mod torvane-search; }

# Debian's lighttpd.conf listens on port 80 of every address, and on every
# IPv6 address through use-ipv6.pl.
lighttpd_service_listen() {
  sed -i "s/^server.port *= 80\$/server.port = $1\nserver.bind = \"127.0.0.1\"/; s/^include_shell \"\/usr\/share\/lighttpd\/use-ipv6.pl/#&/" \
    /etc/lighttpd/lighttpd.conf
}

lighttpd_service_restart() { service lighttpd restart; }
lighttpd_service_stop() { service lighttpd stop; }
lighttpd_service_check() { lighttpd -tt -f /etc/lighttpd/lighttpd.conf; }
# The package's configuration sends the program's standard error there.
lighttpd_service_program_stderr() { cat /var/log/lighttpd/torvane-search.log; }
