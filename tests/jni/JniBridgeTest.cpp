// The Android bridge against a real JVM: Java doubles of the host classes
// (same class paths and signatures as the app's) record what the game sends,
// in Java's own UTF-16, and give set replies; Java threads post events
// through the game's native entry point.

#include <jni.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "game/ui/EventCenter.h"
#include "game/ui/Util.h"
#include "host/android/jni/JniEventCenter.h"
#include "host/android/jni/JniStaticCall.h"
#include "host/android/jni/JniStrings.h"
#include "host/android/jni/JniUtilHost.h"

// Tells the JVM that System.loadLibrary("tankascent") is linked into this
// executable, so it looks the native method up here by its symbol name.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad_tankascent(JavaVM*, void*) {
    // A library linked into the executable must answer with 1.8 or later, the first version that
    // supports such named load functions.
    return JNI_VERSION_1_8;
}

namespace {

// Set once by main before the tests run; env() and the Bridge fixture depend on it.
JavaVM* vm = nullptr;

// A JNIEnv belongs to one thread, so it is looked up on each use and not kept. The lookup does not
// attach the thread: on one the JVM does not know this returns null, which the callers here do not
// check for.
JNIEnv* env() {
    void* e = nullptr;
    return vm->GetEnv(&e, JNI_VERSION_1_6) == JNI_OK ? static_cast<JNIEnv*>(e) : nullptr;
}

using Call = std::vector<std::optional<std::u16string>>;

// Copies raw UTF-16 units, so no conversion can hide a wrong character. A null reference becomes
// nullopt, which keeps it distinct from an empty string.
std::optional<std::u16string> units(JNIEnv* e, jstring text) {
    if (!text) return std::nullopt;
    std::u16string out(static_cast<size_t>(e->GetStringLength(text)), u'\0');
    e->GetStringRegion(text, 0, e->GetStringLength(text), reinterpret_cast<jchar*>(out.data()));
    return out;
}

// Gives a new local reference that the caller must delete. The main thread does not return to Java
// during the run, so nothing else would free it between calls.
jclass hostLog(JNIEnv* e) {
    return e->FindClass("com/vq/tank/testing/HostLog");
}

// The oldest call the doubles recorded, in Java's units; empty when none is left.
Call takeCall() {
    JNIEnv* e = env();
    jclass log = hostLog(e);
    auto call = static_cast<jobjectArray>(
        e->CallStaticObjectMethod(log, e->GetStaticMethodID(log, "take", "()[Ljava/lang/String;")));
    Call out;
    // A null array skips the loop and leaves the empty Call that marks the end of the log.
    for (jsize i = 0; call && i < e->GetArrayLength(call); ++i) {
        auto item = static_cast<jstring>(e->GetObjectArrayElement(call, i));
        out.push_back(units(e, item));
        e->DeleteLocalRef(item);
    }
    e->DeleteLocalRef(call);
    e->DeleteLocalRef(log);
    return out;
}

// Both strings are passed whatever the descriptor says. With a one-parameter descriptor, as
// failNext uses, the second is an extra variadic argument that the Java method does not receive.
void callHostLog(const char* method, const char* descriptor, const char* a, const char* b) {
    JNIEnv* e = env();
    jclass log = hostLog(e);
    jmethodID id = e->GetStaticMethodID(log, method, descriptor);
    jstring ja = host::JniStrings::newString(e, a), jb = host::JniStrings::newString(e, b);
    e->CallStaticVoidMethod(log, id, ja, jb);
    for (jobject ref :
         {static_cast<jobject>(ja), static_cast<jobject>(jb), static_cast<jobject>(log)})
        e->DeleteLocalRef(ref);
}

// The method is named as Java knows it, the same word that comes first in a recorded Call:
// "localtime", not getLocalDateTime.
void setReply(const char* method, const char* reply) {
    callHostLog("setReply", "(Ljava/lang/String;Ljava/lang/String;)V", method, reply);
}
// Affects a single call; the one after it gets its normal reply again.
void failNext(const char* method) {
    callHostLog("failNext", "(Ljava/lang/String;)V", method, nullptr);
}

// Puts the JNI host behind Util for the length of one test. The log is reset first, so calls and
// replies left by an earlier test do not show up in this one.
class Bridge : public ::testing::Test {
  protected:
    void SetUp() override {
        JNIEnv* e = env();
        jclass log = hostLog(e);
        e->CallStaticVoidMethod(log, e->GetStaticMethodID(log, "reset", "()V"));
        e->DeleteLocalRef(log);
        Util::setHost(&bridge);
    }
    void TearDown() override {
        // The host goes before the fixture does, since Util holds a pointer to the bridge member.
        // The check after it catches a Java exception that a test left pending, which would spoil
        // later JNI calls.
        Util::setHost(nullptr);
        EXPECT_FALSE(env()->ExceptionCheck());
    }
    // GoogleTest builds the fixture when its test starts, by which time main has filled in vm; a
    // global object would have copied a null pointer.
    host::JniUtilHost bridge{vm};
};

// Checks the conversions in both directions without the Util host. In the overlong case the byte
// string is split before "b", because b is a hex digit and would otherwise be read as part of the
// \x80 escape.
TEST(JniStrings, MalformedTextBecomesReplacementCharacters) {
    const struct {
        const char* utf8;
        std::u16string utf16;
    } cases[] = {
        {"tank 坦克 😀", u"tank 坦克 😀"},
        {"\xff", u"\uFFFD"},
        {"a\xC0\x80"
         "b",
         u"a\uFFFD"
         "b"},                        // overlong NUL
        {"\xED\xA0\x80", u"\uFFFD"},  // an encoded surrogate
        {"\xE4\xB8", u"\uFFFD"},      // cut short
    };
    for (const auto& c : cases) EXPECT_EQ(host::JniStrings::toUtf16(c.utf8), c.utf16) << c.utf8;
    // Neither surrogate has its partner, because the x stands between them. Each becomes the three
    // bytes of U+FFFD and the x survives.
    EXPECT_EQ(host::JniStrings::toUtf8(u"\xD800x\xDC00"), "\xEF\xBF\xBDx\xEF\xBF\xBD");
    EXPECT_EQ(host::JniStrings::toUtf8(u"坦克 😀"), "坦克 😀");
}

// The log hands calls out oldest first, so each group takes as many records as it made calls. One
// left behind would shift every comparison after it.
TEST_F(Bridge, EveryCallReachesItsHostMethodWithTheExactArguments) {
    EXPECT_TRUE(Util::isNetworkOK());
    EXPECT_EQ(takeCall(), (Call{u"isNetReachable"}));

    EXPECT_DOUBLE_EQ(Util::getDateTime(), 1700000000.25);
    EXPECT_EQ(takeCall(), (Call{u"datetime"}));

    vqTimeStruct_ now;
    Util::getLocalDateTime(&now);
    EXPECT_EQ(takeCall(), (Call{u"localtime"}));
    // The weekday is listed fourth here, after the day. 17 May 2024 is a Friday, so the expected 6
    // counts from Sunday as 1.
    const int nowFields[] = {now.year, now.month,  now.day,   now.weekday,
                             now.hour, now.minute, now.second};
    EXPECT_EQ(std::vector<int>(std::begin(nowFields), std::end(nowFields)),
              (std::vector<int>{2024, 5, 17, 6, 13, 45, 30}));

    const vqTimeStruct_ from{2024, 1, 2, 3, 4, 5, 3};
    vqTimeStruct_ later;
    Util::getLocalDateTimeAfter(3600.5, &from, &later);
    // The base time travels as six numbers without its weekday, the final 3 above, and the delay
    // as text with six decimals.
    EXPECT_EQ(takeCall(), (Call{u"dateafter", u"2024,1,2,3,4,5", u"3600.500000"}));
    // These values come from the double's set reply, not from date arithmetic: 3600.5 seconds
    // after 2 January 03:04:05 would still be 2 January. The test is about reading the reply into
    // the right fields.
    EXPECT_EQ(later.day, 18);
    EXPECT_EQ(later.weekday, 7);
    EXPECT_EQ(later.hour, 1);
    EXPECT_EQ(later.minute, 2);
    EXPECT_EQ(later.second, 3);

    Util::startRemind(41400);
    EXPECT_EQ(takeCall(), (Call{u"startRemind", u"41400.000000"}));
    Util::cancelRemind();
    EXPECT_EQ(takeCall(), (Call{u"cancelRemind"}));

    // The null first argument must arrive as a Java null and not as an empty string; the line
    // break, the ampersand and the emoji must arrive unchanged.
    Util::sendEmail(nullptr, "support@tank.example", "反馈 & bug", "line 1\nline 2", "😀 ok");
    EXPECT_EQ(takeCall(), (Call{u"sendEmail", std::nullopt, u"support@tank.example", u"反馈 & bug",
                                u"line 1\nline 2", u"😀 ok"}));

    EXPECT_EQ(Util::getAppVersion(), "3.1.4");
    EXPECT_EQ(takeCall(), (Call{u"getAppVersion"}));

    // getLevelId turns the number into the text that is sent, so 12 arrives as "m12".
    Util::umStartLevel(Util::getLevelId(12));
    Util::umFailLevel(Util::getLevelId(12));
    Util::umFinishLevel(Util::getLevelId(13));
    EXPECT_EQ(takeCall(), (Call{u"umStartLevel", u"m12"}));
    EXPECT_EQ(takeCall(), (Call{u"umFailLevel", u"m12"}));
    EXPECT_EQ(takeCall(), (Call{u"umFinishLevel", u"m13"}));

    Util::showAd();
    Util::closeAd();
    Util::exitApp();
    EXPECT_EQ(takeCall(), (Call{u"showAd"}));
    EXPECT_EQ(takeCall(), (Call{u"closeAd"}));
    EXPECT_EQ(takeCall(), (Call{u"quitGame"}));
    // An empty record here shows that no call above reached the host twice.
    EXPECT_EQ(takeCall(), Call{});
}

TEST_F(Bridge, RepliesTheHostCannotGiveBecomeEmptyResults) {
    setReply("getAppVersion", nullptr);
    EXPECT_EQ(Util::getAppVersion(), "");

    // One reply is cut off after two numbers, the other is null. The fields start at 1, so an
    // untouched struct would add up to 5, and a year kept from the short reply would show as 2024.
    for (const char* reply : {"2024,5", static_cast<const char*>(nullptr)}) {
        setReply("localtime", reply);
        vqTimeStruct_ time{1, 1, 1, 1, 1, 1, 1};
        Util::getLocalDateTime(&time);
        EXPECT_EQ(time.year + time.month + time.day + time.hour + time.weekday, 0);
    }

    failNext("datetime");
    EXPECT_EQ(Util::getDateTime(), 0.0);
    // The bridge has to clear the exception itself, as most JNI functions must not be called while
    // one is pending.
    EXPECT_FALSE(env()->ExceptionCheck());
    EXPECT_DOUBLE_EQ(Util::getDateTime(), 1700000000.25);  // the bridge still works after a throw

    failNext("isNetReachable");
    EXPECT_FALSE(Util::isNetworkOK());
    failNext("getAppVersion");
    EXPECT_EQ(Util::getAppVersion(), "");
    while (!takeCall().empty()) {
    }
}

// Covers three ways a lookup can fail: a wrong descriptor, an unknown name and a null class. Each
// must give an object that can still be called, with a zero or empty result.
TEST_F(Bridge, LookupFailureIsANoOpWithNoPendingException) {
    JNIEnv* e = env();
    jclass helper = e->FindClass(host::JniUtilHost::kHelper);
    ASSERT_NE(helper, nullptr);
    {
        // The method exists but returns a double, "()D", so asking for a long fails. The JVM
        // raises an error for that, which must be gone by the next check.
        host::JniStaticCall wrongDescriptor(e, helper, "datetime", "()J");
        EXPECT_FALSE(wrongDescriptor.found());
        EXPECT_FALSE(e->ExceptionCheck());
        EXPECT_EQ(wrongDescriptor.callDouble(), 0.0);
    }
    {
        host::JniStaticCall missing(e, helper, "noSuchMethod", "()V");
        EXPECT_FALSE(missing.found());
        missing.callVoid();
    }
    host::JniStaticCall noClass(e, nullptr, "datetime", "()D");
    EXPECT_FALSE(noClass.found());
    EXPECT_EQ(noClass.callString(), "");
    EXPECT_FALSE(e->ExceptionCheck());
    e->DeleteLocalRef(helper);
    // None of the failed lookups may have reached a Java double.
    EXPECT_EQ(takeCall(), Call{});
}

// A std::thread starts without a JNIEnv, so the bridge must attach it before it can call Java. The
// join comes before the result is read, which makes the plain double enough to carry it across.
TEST_F(Bridge, CallsFromAThreadTheVmHasNotSeenAttachIt) {
    double fromThread = 0;
    std::thread worker([&] { fromThread = Util::getDateTime(); });
    worker.join();
    EXPECT_DOUBLE_EQ(fromThread, 1700000000.25);
    EXPECT_EQ(takeCall(), (Call{u"datetime"}));
}

// Calls a static method without arguments that returns an object. The result is a local reference
// the caller must delete.
jobject callPoster(JNIEnv* e, const char* method, const char* descriptor) {
    jclass poster = e->FindClass("com/vq/tank/testing/EventPoster");
    jobject result =
        e->CallStaticObjectMethod(poster, e->GetStaticMethodID(poster, method, descriptor));
    e->DeleteLocalRef(poster);
    return result;
}

// Builds a Java String array, which the tests fill with keys and values in turn. The array holds
// its own reference to each element, so the local one is dropped at once.
jobjectArray strings(JNIEnv* e, std::initializer_list<const char*> items) {
    jclass stringClass = e->FindClass("java/lang/String");
    jobjectArray array = e->NewObjectArray(static_cast<jsize>(items.size()), stringClass, nullptr);
    jsize i = 0;
    for (const char* item : items) {
        jstring s = host::JniStrings::newString(e, item);
        e->SetObjectArrayElement(array, i++, s);
        e->DeleteLocalRef(s);
    }
    e->DeleteLocalRef(stringClass);
    return array;
}

TEST(JniEventCenter, HashtableBecomesADictionaryOfItsStrings) {
    JNIEnv* e = env();
    EXPECT_EQ(host::parseJavaHashtable(e, nullptr, 5), nullptr);

    jclass poster = e->FindClass("com/vq/tank/testing/EventPoster");
    jobjectArray pairs = strings(e, {"code", "1"});
    jobject table = e->CallStaticObjectMethod(
        poster, e->GetStaticMethodID(poster, "table", "([Ljava/lang/String;)Ljava/util/Hashtable;"),
        pairs);
    // The dictionary arrives with a reference that belongs to the caller, hence the release once
    // it has been checked.
    EventDictionary* parsed = host::parseJavaHashtable(e, table, 5);
    ASSERT_NE(parsed, nullptr);
    EXPECT_EQ(parsed->size(), 0u);  // no event id in use defines keys
    parsed->release();

    jobject mixed = callPoster(e, "mixedTable", "()Ljava/util/Hashtable;");
    // Three keys are asked for and one comes back. The other two leave neither an entry nor a
    // pending exception.
    EventDictionary* read = host::readJavaHashtable(e, mixed, {"name", "count", "missing"});
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->size(), 1u);
    ASSERT_NE(read->find("name"), nullptr);
    EXPECT_EQ(*read->find("name"), "金币 gold 😀");
    read->release();
    EXPECT_FALSE(e->ExceptionCheck());
    for (jobject ref : {static_cast<jobject>(poster), static_cast<jobject>(pairs), table, mixed})
        e->DeleteLocalRef(ref);
}

// Hears events and notes where they arrived.
struct Listener : engine::Ref {
    // Runs on the thread that posts, so it only records and leaves the expectations to the test.
    // The vectors have no lock and must not be read until posting is over.
    void onEvent(int eventId, void* data) {
        ids.push_back(eventId);
        auto* dictionary = static_cast<EventDictionary*>(data);
        // -1 stands for a null dictionary, to tell it from an empty one with size 0.
        sizes.push_back(dictionary ? static_cast<int>(dictionary->size()) : -1);
        onOtherThread.push_back(std::this_thread::get_id() != mainThread);
        // A Java thread is already attached, so env() finds its environment here.
        JNIEnv* e = env();
        jclass threadClass = e->FindClass("java/lang/Thread");
        jobject current = e->CallStaticObjectMethod(
            threadClass,
            e->GetStaticMethodID(threadClass, "currentThread", "()Ljava/lang/Thread;"));
        auto name = static_cast<jstring>(e->CallObjectMethod(
            current, e->GetMethodID(threadClass, "getName", "()Ljava/lang/String;")));
        threadNames.push_back(host::JniStrings::toString(e, name));
        for (jobject ref : {static_cast<jobject>(threadClass), current, static_cast<jobject>(name)})
            e->DeleteLocalRef(ref);
    }
    // Taken at construction, so the listener must be created on the test's own thread for
    // onOtherThread to mean anything.
    std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> ids, sizes;
    std::vector<bool> onOtherThread;
    std::vector<std::string> threadNames;
};

// Without pairs the Java side gets a null array, which reaches the listener as null data and not
// as an empty dictionary.
void postFromJavaThread(int eventId, std::optional<std::initializer_list<const char*>> pairs) {
    JNIEnv* e = env();
    jclass poster = e->FindClass("com/vq/tank/testing/EventPoster");
    jobjectArray array = pairs ? strings(e, *pairs) : nullptr;
    e->CallStaticVoidMethod(
        poster, e->GetStaticMethodID(poster, "postFromThread", "(I[Ljava/lang/String;)V"), eventId,
        array);
    // A failure here leaves only this helper; the calling test carries on.
    ASSERT_FALSE(e->ExceptionCheck());
    e->DeleteLocalRef(array);
    e->DeleteLocalRef(poster);
}

TEST(JniEventCenter, AJavaThreadsPostReachesTheListenerOnThatThread) {
    Listener listener;
    EventCenter::instance()->registerListener(4201, &listener, &Listener::onEvent);
    postFromJavaThread(4201, {{"result", "ok"}});
    postFromJavaThread(4201, std::nullopt);
    postFromJavaThread(4202, {{"result", "ok"}});  // nobody listens
    // The listener lives on the stack and the event center outlasts it, so it has to be taken off
    // before the test returns.
    EventCenter::instance()->removeListener(4201, &listener);

    // Only the two posts to 4201 are heard; the one to 4202 must pass without effect.
    EXPECT_EQ(listener.ids, (std::vector<int>{4201, 4201}));
    EXPECT_EQ(listener.sizes, (std::vector<int>{0, -1}));  // an empty dictionary, then null
    EXPECT_EQ(listener.onOtherThread, (std::vector<bool>{true, true}));
    EXPECT_EQ(listener.threadNames,
              (std::vector<std::string>{"host-result-thread", "host-result-thread"}));
    // Registration, delivery and removal must balance their references, leaving the one the
    // listener has of its own.
    EXPECT_EQ(listener.referenceCount(), 1);
}

}  // namespace

// Starts one JVM for the whole run, because the tests share it through vm. The thread that creates
// it is attached by doing so, which lets env() work in the test bodies.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The options below point into this string, so it must stay alive until the JVM has been
    // created.
    std::string classPath = std::string("-Djava.class.path=") + TA_JNI_CLASS_DIR;
    JavaVMOption options[] = {
        {const_cast<char*>(classPath.c_str()), nullptr},
        {const_cast<char*>("-Xrs"), nullptr},  // leave the test's signals alone
        {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
        {const_cast<char*>("-XX:TieredStopAtLevel=1"), nullptr},
    };
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(std::size(options));
    args.options = options;
    // An option the JVM does not know makes the start fail instead of being skipped.
    args.ignoreUnrecognized = JNI_FALSE;
    JNIEnv* mainEnv = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&mainEnv), &args) != JNI_OK) {
        std::fprintf(stderr, "cannot start the JVM\n");
        return 1;
    }
    // The result is kept so that the exit status still reports the tests after the JVM has been
    // shut down.
    const int result = RUN_ALL_TESTS();
    vm->DestroyJavaVM();
    return result;
}
