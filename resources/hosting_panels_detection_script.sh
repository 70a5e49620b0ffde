#!/bin/bash
# Runs in a guest and prints the application id of each hosting panel that is active there, one to a line.

# A panel's programs and licence file are looked for along the search path, and then where the panels install them.
# The tools get the same path: bash does not pass on the one that it makes up when it is started without any.
export PATH=${PATH:+$PATH:}/usr/local/sbin:/usr/sbin:/usr/local/cpanel:/usr/local/directadmin:/usr/local/mgr5/sbin

# The largest answer of the cPanel licence service that is read, in bytes; the answer is a few KiB.
readonly answer_limit=65536

is_installed() {
  type -P "$1" >/dev/null
}

is_ip_address() {
  local LC_ALL=C octet='(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])'
  [[ $1 =~ ^$octet(\.$octet){3}$ ]]
}

# Prints the value of the line "ip: <address>" of cPanel's licence file, a part of which is binary.
cpanel_licensed_address() {
  local LC_ALL=C folders folder key value
  IFS=: read -ra folders <<<"$PATH"
  for folder in "${folders[@]}"; do
    [[ -f $folder/cpanel.lisc ]] || continue
    while IFS=$' \t\r' read -r key value || [[ $key ]]; do
      [[ $key == ip: ]] && printf '%s' "$value" && return
    done <"$folder/cpanel.lisc"
  done
}

# The licence service's answer is read as JSON from standard input, one character at a time: `char` holds the next
# character, empty at the end. Each reader of a value fails when the text is no JSON; otherwise it leaves the
# character after the value in `char`, sets `kind` to object, array, string, number or literal, and `text` to the
# text of a number or a literal or to the first characters of a string. The first argument is the value's place:
# "answer", "current" (the answer's member of that name), "record" (an element of that) or "other".
json_next() {
  IFS= read -r -n1 -d '' char
}

json_blanks() {
  while [[ $char == [$' \t\n\r'] ]]; do json_next; done
}

json_value() {
  json_blanks
  case $char in
    '{') json_object "$1" ;;
    '[') json_array "$1" ;;
    '"') json_string ;;
    *) json_scalar ;;
  esac
}

# A record confirms cPanel when its "product" is a string that begins with "cPanel" and its "status" is the number 1.
# Of a name that stands twice in an object, the last member counts.
json_object() {
  local name place product='' status=''
  ((nesting-- > 0)) || return
  json_next
  json_blanks
  if [[ $char != '}' ]]; then
    while :; do
      [[ $char == '"' ]] || return
      json_string || return
      name=$text
      json_blanks
      [[ $char == : ]] || return
      json_next
      place=other
      if [[ $1 == answer && $name == current ]]; then
        place=current
        confirmed=
      fi
      json_value "$place" || return
      if [[ $1 == record ]]; then
        case $name in
          product) product=$kind:$text ;;
          status) status=$kind:$text ;;
        esac
      fi
      json_blanks
      [[ $char == , ]] || break
      json_next
      json_blanks
    done
    [[ $char == '}' ]] || return
  fi
  json_next
  ((nesting++))
  kind=object
  if [[ $product == string:cPanel* && $status == number:* ]] && is_one "${status#*:}"; then confirmed=1; fi
}

json_array() {
  local place=other
  [[ $1 == current ]] && place=record
  ((nesting-- > 0)) || return
  json_next
  json_blanks
  if [[ $char != ']' ]]; then
    while :; do
      json_value "$place" || return
      json_blanks
      [[ $char == , ]] || break
      json_next
    done
    [[ $char == ']' ]] || return
  fi
  json_next
  ((nesting++))
  kind=array
}

# `text` keeps 16 characters, more than the names and the prefix that are compared with it hold. An escaped
# character other than printable ASCII stands there as \001, which none of them holds.
json_string() {
  local hex
  text=
  while json_next; do
    case $char in
      '"')
        json_next
        kind=string
        return ;;
      \\)
        json_next
        case $char in
          [\"\\/]) ;;
          [bfnrt]) char=$'\001' ;;
          u)
            IFS= read -r -n4 -d '' hex
            [[ $hex == [[:xdigit:]][[:xdigit:]][[:xdigit:]][[:xdigit:]] ]] || return
            if [[ $hex == 00[2-7]? ]]; then printf -v char %b "\\x${hex:2}"; else char=$'\001'; fi ;;
          *) return 1 ;;
        esac ;;
      [$'\001'-$'\037']) return 1 ;;
    esac
    [[ ${text:15} ]] || text+=$char
  done
  return 1
}

# A number or a literal: the characters that may stand in one, checked as a whole.
json_scalar() {
  text=
  while [[ $char == [-+.0-9A-Za-z] ]]; do
    text+=$char
    json_next
  done
  case $text in
    true | false | null) kind=literal ;;
    '' | *[!0-9]* | 0?*) [[ $text =~ $number ]] && kind=number ;;
    *) kind=number ;; # a plain integer, the common case, spared the cost of the pattern
  esac
}

# Whether the number $1 is 1, however it is written: 1, 1.0, 10e-1 and 0.1E+1 are.
is_one() {
  local digits exponent
  [[ $1 =~ $number && -z ${BASH_REMATCH[1]} ]] || return
  digits=${BASH_REMATCH[2]}${BASH_REMATCH[4]}
  digits=${digits#"${digits%%[!0]*}"}
  [[ $digits == 1* && $digits != 1*[!0]* ]] || return
  exponent=${BASH_REMATCH[7]#"${BASH_REMATCH[7]%%[!0]*}"}
  # Without the point the digits are 1 and k zeros: the number is 1 when the exponent is the fraction's length less k.
  ((${#exponent} < 9 && ${BASH_REMATCH[6]}10#0$exponent == ${#BASH_REMATCH[4]} - ${#digits} + 1))
}

# The service answers {"current": [{"product": "cPanel/WHM", "status": 1, ...}, ...], "history": [...]}. Reading
# costs bash up to some 30 ms for each KiB, so an answer above the limit or nested deeper than 64 levels confirms
# nothing.
confirms_cpanel() {
  local LC_ALL=C char kind text confirmed='' nesting=64
  local number='^(-?)(0|[1-9][0-9]*)(\.([0-9]+))?([eE]([+-]?)([0-9]+))?$'
  ((${#1} <= answer_limit)) || return
  {
    json_next
    json_value answer || return
    json_blanks
    [[ -z $char && $confirmed ]]
  } <<<"$1"
}

has_cpanel() {
  local address answer
  is_installed curl || return
  address=$(cpanel_licensed_address)
  is_ip_address "$address" || return
  answer=$(curl --silent --fail --max-filesize "$answer_limit" --max-time 20 \
    "https://verify.cpanel.net/api/ipaddrs?ip=$address") || return
  confirms_cpanel "$answer"
}

# What the tool prints is passed on in whole lines, so that it cannot run into an id.
has_plesk() {
  local output status
  is_installed plesk || return
  output=$(plesk bin license --check-installed-license)
  status=$?
  [[ -z $output ]] || printf '%s\n' "$output"
  return "$status"
}

has_directadmin() {
  is_installed directadmin && directadmin license >/dev/null
}

# The script itself may arrive on standard input, so no tool gets to read from there.
{
  if has_cpanel; then echo 8F0372E1-9FED-42C3-8F8D-664FDD223C5E; fi
  if has_plesk; then echo 7D420DD3-F162-4036-98EC-B56C283A57DB; fi
  if has_directadmin; then echo E260E53C-86C7-4606-8A6D-C0224A7CD842; fi
  if is_installed licctl; then echo D8EA452E-0767-4EC2-93AE-0F2253FFBF89; fi     # ISPmanager
  if is_installed virtualmin; then echo 09D3EDE7-9B90-4AD9-8FBF-09DF159D26EF; fi # Virtualmin
} </dev/null 2>/dev/null
