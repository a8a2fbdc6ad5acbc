#!/usr/bin/env python3
"""Checks that the Android app project is what a release needs, without the SDK.

Reads host/android (the manifest, the resources, the Gradle files, the native
build) and the launcher icons the asset generator drew, and fails naming each
thing missing: the launcher icon at every density and its adaptive layers, the
fullscreen theme, the version taken from the game's build, the release signing
config read from properties, 16 KB page alignment, the certificate bundle an
https status check needs, and the ignore list for Gradle's and the NDK's output.
With aapt2 on the path the resources are also compiled.

  check-android-project.py REPO_ROOT ANDROID_RES_DIR
  check-android-project.py --mutations REPO_ROOT ANDROID_RES_DIR

--mutations breaks a copy of the project one way at a time and expects the
check to fail on each, so that no check passes whatever the files say.
"""

import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ANDROID = "{http://schemas.android.com/apk/res/android}"
DENSITIES = {"mdpi": 1, "hdpi": 1.5, "xhdpi": 2, "xxhdpi": 3, "xxxhdpi": 4}
LEGACY_DP, LAYER_DP = 48, 108
TARGET_SDK = 35


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


def strip_comments(gradle):
    gradle = re.sub(r"/\*.*?\*/", "", gradle, flags=re.S)
    return re.sub(r"//[^\n]*", "", gradle)


def block(text, name):
    """The body of the first `name { ... }` block, braces balanced, or None."""
    m = re.search(r"\b" + re.escape(name) + r"\s*\{", text)
    if not m:
        return None
    depth, i = 1, m.end()
    while i < len(text) and depth:
        depth += {"{": 1, "}": -1}.get(text[i], 0)
        i += 1
    return text[m.end():i - 1]


class Project:
    def __init__(self, root, res_dir):
        self.root = root
        self.android = os.path.join(root, "host", "android")
        self.main = os.path.join(self.android, "app", "src", "main")
        self.res = os.path.join(self.main, "res")
        self.generated_res = res_dir
        self.problems = []

    def fail(self, what):
        self.problems.append(what)

    def read(self, *parts):
        path = os.path.join(*parts)
        try:
            with open(path, encoding="utf-8") as f:
                return f.read()
        except OSError:
            self.fail(f"cannot read {os.path.relpath(path, self.root)}")
            return ""

    def run(self):
        try:
            manifest = ET.parse(os.path.join(self.main, "AndroidManifest.xml")).getroot()
        except (OSError, ET.ParseError) as e:
            self.fail(f"AndroidManifest.xml: {e}")
            return self.problems
        gradle = strip_comments(self.read(self.android, "app", "build.gradle"))
        self.check_icons(manifest)
        self.check_theme(manifest)
        self.check_sdk_and_version(gradle)
        self.check_signing(gradle)
        self.check_page_size(gradle)
        self.check_ca_bundle(gradle)
        self.check_ignores()
        self.compile_resources()
        return self.problems

    def resource_values(self, kind):
        """name -> element of every <kind> in res/values*/ files."""
        found = {}
        for folder in sorted(os.listdir(self.res)) if os.path.isdir(self.res) else []:
            if not folder.startswith("values"):
                continue
            for name in sorted(os.listdir(os.path.join(self.res, folder))):
                if not name.endswith(".xml"):
                    continue
                try:
                    tree = ET.parse(os.path.join(self.res, folder, name)).getroot()
                except ET.ParseError as e:
                    self.fail(f"res/{folder}/{name}: {e}")
                    continue
                for element in tree.iter(kind):
                    found[element.get("name")] = element
        return found

    def check_icons(self, manifest):
        app = manifest.find("application")
        icon = app.get(ANDROID + "icon") if app is not None else None
        if not icon or not icon.startswith("@mipmap/"):
            self.fail("the manifest's application names no @mipmap launcher icon")
            return
        name = icon[len("@mipmap/"):]
        adaptive_path = os.path.join(self.res, "mipmap-anydpi-v26", name + ".xml")
        layers = []
        try:
            adaptive = ET.parse(adaptive_path).getroot()
            if adaptive.tag != "adaptive-icon":
                self.fail(f"mipmap-anydpi-v26/{name}.xml is not an adaptive-icon")
            for part in ("background", "foreground"):
                element = adaptive.find(part)
                drawable = element.get(ANDROID + "drawable") if element is not None else None
                if not drawable or not drawable.startswith("@mipmap/"):
                    self.fail(f"the adaptive icon has no @mipmap {part}")
                else:
                    layers.append(drawable[len("@mipmap/"):])
        except (OSError, ET.ParseError) as e:
            self.fail(f"no adaptive launcher icon mipmap-anydpi-v26/{name}.xml ({e})")
        for density, scale in DENSITIES.items():
            wanted = [(name, LEGACY_DP)] + [(layer, LAYER_DP) for layer in layers]
            for image, dp in wanted:
                path = os.path.join(self.generated_res, f"mipmap-{density}", image + ".png")
                side = int(dp * scale)
                size = png_size(path) if os.path.isfile(path) else None
                if size is None:
                    self.fail(f"no launcher picture mipmap-{density}/{image}.png")
                elif size != (side, side):
                    self.fail(f"mipmap-{density}/{image}.png is {size[0]}x{size[1]}, "
                              f"not {side}x{side}")

    def check_theme(self, manifest):
        app = manifest.find("application")
        theme = app.get(ANDROID + "theme") if app is not None else None
        if not theme or not theme.startswith("@style/"):
            self.fail("the manifest's application has no @style theme")
            return
        styles = self.resource_values("style")
        style = styles.get(theme[len("@style/"):])
        if style is None:
            self.fail(f"the theme {theme} is defined in no res/values*/ file")
            return
        parent = style.get("parent", "")
        items = {i.get("name"): (i.text or "").strip() for i in style.iter("item")}
        fullscreen = "Fullscreen" in parent or items.get("android:windowFullscreen") == "true"
        no_title = ("NoTitleBar" in parent or "NoActionBar" in parent
                    or items.get("android:windowNoTitle") == "true")
        if not fullscreen:
            self.fail(f"the theme {theme} is not fullscreen")
        if not no_title:
            self.fail(f"the theme {theme} keeps a title bar")

    def check_sdk_and_version(self, gradle):
        config = block(gradle, "defaultConfig") or ""
        target = re.search(r"\btargetSdk\s+(\d+)", config)
        compile_sdk = re.search(r"\bcompileSdk\s+(\d+)", gradle)
        if not target or int(target.group(1)) != TARGET_SDK:
            self.fail(f"targetSdk is not {TARGET_SDK}")
        if not compile_sdk or (target and int(compile_sdk.group(1)) < int(target.group(1))):
            self.fail("compileSdk is below targetSdk")
        for key in ("versionCode", "versionName"):
            m = re.search(r"\b" + key + r"\s+(\S+)", config)
            if not m:
                self.fail(f"defaultConfig sets no {key}")
            elif re.fullmatch(r"\d+|\"[^\"]*\"|'[^']*'", m.group(1)):
                self.fail(f"{key} is the constant {m.group(1)}, not the build's")
        # The version is read from the top CMakeLists.txt by the pattern in the
        # Gradle file, which must still find it there.
        pattern = re.search(r"=~\s*/(.*?)/\s*\n", gradle)
        cmake = self.read(self.root, "CMakeLists.txt")
        if not pattern:
            self.fail("build.gradle reads no version from CMakeLists.txt")
        else:
            regex = pattern.group(1).replace("\\\\", "\\")
            if not re.search(regex, cmake):
                self.fail("build.gradle's version pattern finds nothing in CMakeLists.txt")

    def check_signing(self, gradle):
        signing = block(gradle, "signingConfigs")
        release = block(signing, "release") if signing else None
        if release is None:
            self.fail("no release signing config")
        else:
            for key in ("storeFile", "storePassword", "keyAlias", "keyPassword"):
                m = re.search(r"\b" + key + r"\b\s+(.+)", release)
                if not m:
                    self.fail(f"the release signing config sets no {key}")
                elif re.match(r"[\"']", m.group(1).strip()):
                    self.fail(f"the release signing config's {key} is written in the file")
        types = block(gradle, "buildTypes")
        release_type = block(types, "release") if types else None
        if release_type is None:
            self.fail("no release build type")
        elif not re.search(r"\bsigningConfig\b[^\n]*signingConfigs\.release", release_type):
            self.fail("the release build type does not use the release signing config")

    def check_page_size(self, gradle):
        if "-DANDROID_SUPPORT_FLEXIBLE_PAGE_SIZES=ON" not in gradle:
            self.fail("the NDK build is not asked for 16 KB page sizes")
        if not re.search(r"useLegacyPackaging\s+false", gradle):
            self.fail("native libraries are packed compressed (no 16 KB zip alignment)")
        sources = self.read(self.android, "sources.cmake")
        native = self.read(self.main, "cpp", "CMakeLists.txt")
        if not re.search(r"TA_ANDROID_PAGE_LINK_FLAGS\s+\"[^\"]*max-page-size=16384", sources):
            self.fail("sources.cmake links for no 16 KB pages")
        if "${TA_ANDROID_PAGE_LINK_FLAGS}" not in native:
            self.fail("the app's native build does not link with TA_ANDROID_PAGE_LINK_FLAGS")

    def check_ca_bundle(self, gradle):
        game = self.read(self.android, "native", "AndroidGame.cpp")
        asset = re.search(r"kCaBundleAsset\s*=\s*\"([^\"]+)\"", game)
        if not asset:
            self.fail("the native start loads no certificate bundle")
            return
        folder, name = os.path.split(asset.group(1))
        if not re.search(r"rename\s*\{\s*\"" + re.escape(name) + r"\"", gradle) or \
                not re.search(r"it\.dir\(\"" + re.escape(folder) + r"\"\)", gradle):
            self.fail(f"the Gradle build packs no {asset.group(1)} into the assets")
        if not re.search(r"assets\.srcDirs\s*=\s*\[[^\]]*caAssets", gradle):
            self.fail("the certificate bundle's folder is not among the APK's assets")

    def check_ignores(self):
        lines = set(self.read(self.android, ".gitignore").split())
        for wanted in (".gradle/", "build/", "app/.cxx/", "local.properties",
                       "keystore.properties"):
            if wanted not in lines:
                self.fail(f"host/android/.gitignore leaves {wanted} in")

    def compile_resources(self):
        aapt2 = shutil.which("aapt2")
        if not aapt2:
            print("aapt2 not found: resources parsed, not compiled")
            return
        with tempfile.TemporaryDirectory() as out:
            for i, folder in enumerate((self.res, self.generated_res)):
                result = subprocess.run(
                    [aapt2, "compile", "--dir", folder, "-o", os.path.join(out, f"{i}.zip")],
                    capture_output=True, text=True)
                if result.returncode != 0:
                    self.fail(f"aapt2 cannot compile {folder}: {result.stderr.strip()}")
        print("aapt2 compiled the resources")


def edit(path, old, new):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    if old not in text:
        raise SystemExit(f"mutation fixture out of date: '{old}' not in {path}")
    with open(path, "w", encoding="utf-8") as f:
        f.write(text.replace(old, new, 1))


MUTATIONS = [
    ("no icon in the manifest", "app/src/main/AndroidManifest.xml",
     'android:icon="@mipmap/ic_launcher"', ""),
    ("no theme in the manifest", "app/src/main/AndroidManifest.xml",
     'android:theme="@style/Theme.TankAscent"', ""),
    ("a theme with a title", "app/src/main/res/values/themes.xml",
     'parent="@android:style/Theme.Material.NoActionBar.Fullscreen"',
     'parent="@android:style/Theme.Material"'),
    ("no adaptive foreground", "app/src/main/res/mipmap-anydpi-v26/ic_launcher.xml",
     '<foreground android:drawable="@mipmap/ic_launcher_foreground" />', ""),
    ("target SDK 34", "app/build.gradle", "targetSdk 35", "targetSdk 34"),
    ("a constant version code", "app/build.gradle",
     "versionCode gameVersionCode", "versionCode 1"),
    ("a constant version name", "app/build.gradle",
     "versionName gameVersionName", 'versionName "1.0.0"'),
    ("no signing config", "app/build.gradle", "signingConfigs {", "unusedConfigs {"),
    ("a password in the file", "app/build.gradle",
     'storePassword signingValue("storePassword")', 'storePassword "hunter2"'),
    ("release unsigned", "app/build.gradle",
     "signingConfig releaseSigned ? signingConfigs.release : null", ""),
    ("compressed native libraries", "app/build.gradle",
     "useLegacyPackaging false", "useLegacyPackaging true"),
    ("4 KB pages", "sources.cmake", "max-page-size=16384", "max-page-size=4096"),
    ("no certificate bundle", "app/build.gradle",
     "assets.srcDirs = [generatedAssets, caAssets]", "assets.srcDirs = [generatedAssets]"),
    ("NDK output not ignored", ".gitignore", "app/.cxx/\n", ""),
]


def mutations(root, res_dir):
    failures = 0
    with tempfile.TemporaryDirectory() as scratch:
        for what, file, old, new in MUTATIONS:
            copy = os.path.join(scratch, "repo")
            shutil.rmtree(copy, ignore_errors=True)
            shutil.copytree(os.path.join(root, "host", "android"),
                            os.path.join(copy, "host", "android"),
                            ignore=shutil.ignore_patterns("build", ".gradle", ".cxx"))
            shutil.copy(os.path.join(root, "CMakeLists.txt"), copy)
            edit(os.path.join(copy, "host", "android", file), old, new)
            problems = Project(copy, res_dir).run()
            print(f"{what}: {'caught, ' + problems[0] if problems else 'NOT CAUGHT'}")
            failures += not problems
    # A missing picture too: the generated folder without one density.
    with tempfile.TemporaryDirectory() as scratch:
        res_copy = os.path.join(scratch, "res")
        shutil.copytree(res_dir, res_copy)
        os.remove(os.path.join(res_copy, "mipmap-xxhdpi", "ic_launcher_foreground.png"))
        problems = Project(root, res_copy).run()
        print(f"a missing picture: {'caught, ' + problems[0] if problems else 'NOT CAUGHT'}")
        failures += not problems
    return failures


def main(argv):
    args = argv[1:]
    mutate = bool(args) and args[0] == "--mutations"
    if mutate:
        args = args[1:]
    if len(args) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    root, res_dir = args
    if mutate:
        failures = mutations(root, res_dir)
        print(f"mutations caught: {len(MUTATIONS) + 1 - failures} of {len(MUTATIONS) + 1}")
        return 1 if failures else 0
    problems = Project(root, res_dir).run()
    for p in problems:
        print(f"check-android-project: {p}", file=sys.stderr)
    if not problems:
        print("check-android-project: the app project is release-shaped")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
