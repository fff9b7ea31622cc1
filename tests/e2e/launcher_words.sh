# Reads a launcher's Exec value back into words by the Desktop Entry rules,
# as a desktop starting it would: the string escapes first, then the quoting
# of arguments. Prints one word a line. Sourced, not run.
exec_words() {
  local line value out="" word="" quoted=0 i c
  line=$(grep -m 1 '^Exec=' "$1") || fail "no Exec line in $1"
  value=${line#Exec=}
  # String level: \\ stands for a backslash (\s, \n, \t, \r do not occur).
  value=${value//\\\\/$'\x01'}
  value=${value//$'\x01'/\\}
  for ((i = 0; i < ${#value}; i++)); do
    c=${value:i:1}
    if [ "$quoted" = 1 ]; then
      if [ "$c" = '\' ]; then i=$((i + 1)); word+=${value:i:1};
      elif [ "$c" = '"' ]; then quoted=0;
      else word+=$c; fi
    elif [ "$c" = '"' ]; then quoted=1
    elif [ "$c" = ' ' ]; then out+="$word"$'\n'; word=""
    else word+=$c; fi
  done
  printf '%s\n' "$out$word"
}
