#!/usr/bin/env bash
# Writes cmake/startup-order.ld: the functions the client runs from its start to
# the logged-in home, and the compiled QML those screens load, placed together in
# the executable. Start-up then touches a few contiguous MB of the program's file
# instead of pages all over it.
#
#   tools/make_startup_order.sh [build-dir]     (default: build; needs FELT_BENCH=ON)
#
# Needs valgrind. Run it again when start-up changes much; a name that is gone
# from the code matches nothing and costs nothing.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$top/build}" && pwd)"
child="$build/bench/felt_startup_child"
server="$build/tests/felt-devserver"
[ -x "$child" ] && [ -x "$server" ] || { echo "build felt_startup_child and felt-devserver in $build first" >&2; exit 1; }

work="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen FELT_DEV_USER=order FELT_DEV_PASSWORD=order-password
"$server" --servers 1 >"$work/server.out" 2>/dev/null &
pid=$!
for _ in $(seq 100); do grep -q '^ready' "$work/server.out" && break; sleep 0.1; done
export FELT_SERVER_LIST_URL="$(sed -n 's/^list-url //p' "$work/server.out")" FELT_FIXED_LOCATION=48.8566,2.3522
valgrind --tool=callgrind --demangle=no --callgrind-out-file="$work/profile" "$child" home >"$work/child.out" 2>"$work/child.err" || true
grep -q '^FRAME' "$work/child.out" || { echo "the client did not reach the home:" >&2; tail -20 "$work/child.err" >&2; exit 1; }
# The QML files loaded on the way, by their imports; files only referenced are
# loaded too, though none of their code runs.
QT_LOGGING_RULES="qt.qml.import=true" "$child" home 2>&1 >/dev/null | grep -oE 'qrc:/qt/qml/Felt(Start)?/[A-Za-z0-9_/]+\.qml' >"$work/loaded" || true

nm --defined-only "$child" | awk '$2 ~ /^[tTwWrR]$/ { print $3 }' >"$work/defined"
python3 - "$work/profile" "$work/defined" "$work/loaded" >"$top/cmake/startup-order.ld" <<'EOF'
import re, sys

profile = sys.argv[1]
# The profile does not always know which object ran a function: keep the names
# the program itself defines.
defined = set(open(sys.argv[2]).read().split())

# A compiled QML file's unit, by the name of its namespace.
def unit_data(name):
    return "_ZN21QmlCacheGeneratedCode%d%s7qmlDataE" % (len(name), name)

names = {}
functions, units, seen = [], [], set()
for line in open(profile):
    m = re.match(r"(c?)fn=\((\d+)\)(?: (.*))?$", line.rstrip("\n"))
    if not m:
        continue
    called, key, name = m.groups()
    if name:
        names[key] = name
    if not called and names[key] in defined:
        fn = names[key]
        # Names a section can carry; static initializers already sit together.
        if re.fullmatch(r"[A-Za-z0-9_.$]+", fn) and not fn.startswith(("_GLOBAL__sub_I", "__tcf")) and fn not in seen:
            seen.add(fn)
            functions.append(fn)
            unit = re.match(r"_ZN21QmlCacheGeneratedCode(\d+)", fn)
            if unit:
                length = int(unit.group(1))
                start = unit.end()
                data = unit_data(fn[start:start + length])
                if data not in units:
                    units.append(data)

for url in open(sys.argv[3]).read().split():
    data = unit_data(re.sub(r"[^A-Za-z0-9]", "_", "_qt_qml/" + url[len("qrc:/qt/qml/"):]))
    if data in defined and data not in units:
        units.append(data)

print("/* Made by tools/make_startup_order.sh: what start-up to the home touches, together. */")
print("SECTIONS {")
print("  .text.felt_startup : {")
for fn in functions:
    print("    *(.text.%s)" % fn)
    # A complete constructor or destructor is an alias of the base one, whose
    # name the section carries.
    base = re.sub(r"([CD])1E", r"\g<1>2E", fn)
    if base != fn:
        print("    *(.text.%s)" % base)
print("  }")
print("} INSERT BEFORE .text;")
print("SECTIONS {")
print("  .rodata.felt_startup : {")
for data in units:
    print("    *(.rodata.%s)" % data)
# Registering the QML types reads the meta-objects of them all.
print("    *(.rodata.*qt_meta_stringdata_*)")
print("    *(.rodata.*qt_meta_data_*)")
print("  }")
print("} INSERT BEFORE .rodata;")
EOF
echo "wrote $top/cmake/startup-order.ld"
