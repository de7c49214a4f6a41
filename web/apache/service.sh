# Debian's apache2 service with the package's configuration, as
# docs/DEPLOYMENT.md tells an administrator ("Production: the Debian
# package"): the functions scripts/lib/web.sh names for every kind.

apache_service_enable() {
  a2enmod -q cgid rewrite headers
  a2enconf -q torvane-search
}

# Debian's Apache listens on port 80 of every address, in ports.conf and in
# its default site.
apache_service_listen() {
  sed -i "s/^Listen 80\$/Listen 127.0.0.1:$1/" /etc/apache2/ports.conf
  sed -i "s/^<VirtualHost \*:80>\$/<VirtualHost *:$1>/" /etc/apache2/sites-available/000-default.conf
}

apache_service_restart() { service apache2 restart; }
apache_service_stop() { service apache2 stop; }
apache_service_check() { apache2ctl configtest; }
apache_service_program_stderr() { apache_program_stderr /var/log/apache2; }
