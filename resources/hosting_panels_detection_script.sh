#!/bin/bash
# Runs in a guest and prints the application id of each hosting panel that is active there, one to a line.

# A panel's programs and licence file are looked for along the search path, and then where the panels install them.
# The tools get the same path: bash does not pass on the one that it makes up when it is started without any.
export PATH=${PATH:+$PATH:}/usr/local/sbin:/usr/sbin:/usr/local/cpanel:/usr/local/directadmin:/usr/local/mgr5/sbin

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

# The service answers {"current": [{"product": "cPanel/WHM", "status": 1, ...}, ...], "history": [...]}.
confirms_cpanel() {
  local current='"current":\[([^]]*)' licences licence
  [[ ${1//[[:space:]]/} =~ $current ]] || return
  IFS='}' read -ra licences <<<"${BASH_REMATCH[1]}"
  for licence in "${licences[@]}"; do
    [[ $licence == *'"product":"cPanel'* && $licence, == *'"status":1,'* ]] && return
  done
  return 1
}

has_cpanel() {
  local address answer
  is_installed curl || return
  address=$(cpanel_licensed_address)
  is_ip_address "$address" || return
  answer=$(curl --silent --fail --max-time 20 "https://verify.cpanel.net/api/ipaddrs?ip=$address") || return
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
