# Configuration files written from the templates in the repository
# (scripts/templates/, demo/*/): every @NAME@ of the template is replaced.

# replace_file FILE: replaces FILE with standard input in one step (a rename),
# and only when its content changes: processes running at the same time read
# these files and must never see one half written. Sets changed=1 when it
# replaced the file (a caller that needs to know sets changed=0 first).
replace_file() {
  local temporary
  temporary=$(mktemp "$1.XXXXXX")
  cat >"$temporary"
  if cmp -s "$temporary" "$1"; then
    rm -f "$temporary"
  else
    chmod 0644 "$temporary"
    mv -f "$temporary" "$1"
    # shellcheck disable=SC2034  # read by the caller
    changed=1
  fi
}

# fill_template TEMPLATE FILE NAME=VALUE...: writes FILE (with replace_file)
# from TEMPLATE, each @NAME@ replaced by its VALUE, taken literally (quoted: an
# unquoted & in a replacement stands for the matched text in bash 5.2, which
# would turn a URL's "a=1&b=2" into "a=1@NAME@b=2").
fill_template() {
  local template=$1 file=$2 text pair
  shift 2
  text=$(<"$template") || die "cannot read $template"
  for pair in "$@"; do
    text=${text//"@${pair%%=*}@"/"${pair#*=}"}
  done
  replace_file "$file" <<<"$text"
}
