# Debian's nginx and fcgiwrap services with the package's snippet in the
# default site, as docs/DEPLOYMENT.md tells an administrator ("Production: the
# Debian package"): the functions scripts/lib/web.sh names for every kind.

# fcgiwrap as installed runs one program at a time: 16 at once, in the
# setting of its start under systemd, or of its own start script without
# (there, fcgiwrap's -c would leave its children running when it stops).
nginx_service_enable() {
  sed -i 's|^\troot /var/www/html;$|&\n\tinclude snippets/torvane-search.conf;|' /etc/nginx/sites-available/default
  if [ -d /run/systemd/system ]; then
    echo 'DAEMON_OPTS="-f -c 16"' >/etc/default/fcgiwrap
  else
    echo 'FCGI_CHILDREN=16' >/etc/default/fcgiwrap
  fi
}

# Debian's default site listens on port 80 of every address, IPv4 and IPv6.
nginx_service_listen() {
  sed -i "s/^\tlisten 80 default_server;\$/\tlisten 127.0.0.1:$1 default_server;/; /^\tlisten \[::\]:80 default_server;\$/d" \
    /etc/nginx/sites-available/default
}

nginx_service_restart() { service fcgiwrap restart && service nginx restart; }
nginx_service_stop() { service nginx stop; service fcgiwrap stop; }
nginx_service_check() { nginx -t; }
nginx_service_disable() { sed -i '/^\tinclude snippets\/torvane-search.conf;$/d' /etc/nginx/sites-available/default; }
# Debian's fcgiwrap hands the program's standard error to nginx (its -f),
# which logs each line in its error log.
nginx_service_program_stderr() { grep -a 'FastCGI sent in stderr' /var/log/nginx/error.log || true; }
