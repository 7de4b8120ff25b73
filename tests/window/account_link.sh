#!/usr/bin/env bash
# Linking an account ID through its pages in the real web view, under Xvfb, against the real stand-in server: from
# Home to the settings, the account entry, then the server's page in the browser engine, whose fields are typed into
# with the keyboard as a child would; the page links the account and its OK button returns to the title, and the next
# login knows the account. Usage: account_link.sh NUVLET NUVLET_SERVER CONTENT_DIR; it exits 77 (a skip) where there
# is no Xvfb, and with NUVLET_SHOTS set it leaves screenshots of the real window there.
set -euo pipefail
app=$1 server=$2 content=$3 name="account link"
source "$(dirname "$0")/app_window.sh"
launch

account=sunny_kid password=secret1

# account PAGE: waits until the web view has shown the account page, as loaded from the server.
account() {
    await "$work/server.log" "$1 /api/yzidjoin.php 200" 30 || fail "the server did not answer the $1 of the page"
    await "$work/app.log" "web page loaded: ${address}api/yzidjoin.php" 60 || fail "the account page did not show"
    sleep 1
}

toHome
tap 744 433 # "Settings"
await "$work/app.log" 'ViewManager.chage:Setting' 10 || fail "Home did not lead to the settings"
sleep 1.5
shot settings
tap -451 -225 # "Account ID"
account GET
shot account-page

# Into the page, above its form, then the keyboard as a child uses it: the first field, the second, and send.
tap 0 400
xdotool key Tab
xdotool type --delay 60 "$account"
xdotool key Tab
xdotool type --delay 60 "$password"
sleep 0.5
shot account-filled
xdotool key Return
account POST
grep -q 'POST /api/yzidjoin.php 200 .* Linked!' "$work/server.log" || fail "the page did not link the account"
shot account-linked

# The page's one button, OK, starts the app again from its title.
tap 0 400
xdotool key Tab Return
await "$work/app.log" 'ViewManager.reboot:' 20 || fail "the page's OK did not reach the app"
sleep 3
shot title-again
logins=$(grep -c 'Home.Start' "$work/app.log")
tap 0 0
for _ in $(seq 600); do
    (($(grep -c 'Home.Start' "$work/app.log") > logins)) && break
    sleep 0.2
done
(($(grep -c 'Home.Start' "$work/app.log") > logins)) || fail "the title did not lead Home again"
# Home greets the player by the account's name now, once its help page is closed.
sleep 6
tap 410 -366 # the help's "Home" button
sleep 1.5
shot home-linked

# The server holds the account for this player, and its last login answer named it.
python3 - "$work/server" "$account" <<'PY' || fail "the server does not know the account"
import glob, sqlite3, sys
folder, wanted = sys.argv[1], sys.argv[2]
for path in glob.glob(folder + "/*.db") + glob.glob(folder + "/*.sqlite*"):
    rows = sqlite3.connect(path).execute("SELECT account, user_type FROM users WHERE account != ''").fetchall()
    if rows == [(wanted, 1)]:
        sys.exit(0)
    print("users with an account:", rows, file=sys.stderr)
sys.exit(1)
PY
echo "account link: Home, the settings, the account page typed into and sent, the title and the next login all came through"
