#!/usr/bin/env bash
# Compiles the Android host classes against stubs of the Android classes they
# use, then checks that every method the native bridge calls is there, public
# and static, with the exact descriptor the bridge looks up.
# Usage: check-android-java.sh JAVAC JAVAP SOURCES_DIR STUBS_DIR OUT_DIR
set -euo pipefail
javac=$1 javap=$2 sources=$3 stubs=$4 out=$5
rm -rf "$out"
mkdir -p "$out"
"$javac" --release 17 -encoding UTF-8 -Xlint:all -Werror -d "$out" -sourcepath "$stubs" \
  "$sources"/com/vq/tank/*.java

# class method descriptor, as the bridge calls them (and the one native entry).
calls="
Reachability isNetReachable ()Z
Helper datetime ()D
Helper localtime ()Ljava/lang/String;
Helper dateafter (Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;
Helper startRemind (Ljava/lang/String;)V
Helper cancelRemind ()V
PayCenter sendEmail (Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V
PayCenter getAppVersion ()Ljava/lang/String;
PayCenter umStartLevel (Ljava/lang/String;)V
PayCenter umFailLevel (Ljava/lang/String;)V
PayCenter umFinishLevel (Ljava/lang/String;)V
PayCenter showAd ()V
PayCenter closeAd ()V
PayCenter quitGame ()V
EventCenter notifyListeners (ILjava/util/Hashtable;)V
"
classes=$(awk 'NF { print "com.vq.tank." $1 }' <<<"$calls" | sort -u)
# One javap for all: -s prints each member's declaration, then its descriptor.
# shellcheck disable=SC2086
listing=$("$javap" -s -public -cp "$out" $classes)
status=0
while read -r class method descriptor; do
  [[ -n "$class" ]] || continue
  if awk -v cls="com.vq.tank.$class" '$0 ~ "class " cls " " { inside = 1 } /^}/ { inside = 0 } inside' \
      <<<"$listing" | grep -A1 -E "^ +public static .* $method\(" |
      grep -qF "descriptor: $descriptor"; then
    echo "found: $class.$method $descriptor"
  else
    echo "missing: public static $class.$method $descriptor" >&2
    status=1
  fi
done <<<"$calls"
exit $status
