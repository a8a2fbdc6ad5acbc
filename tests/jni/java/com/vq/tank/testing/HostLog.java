package com.vq.tank.testing;

import java.util.ArrayDeque;
import java.util.HashMap;
import java.util.Map;

/** What the host doubles were called with, and the replies they give. */
public final class HostLog {
    private static final ArrayDeque<String[]> calls = new ArrayDeque<>();
    private static final Map<String, String> replies = new HashMap<>();
    private static String failing;

    private HostLog() {}

    /** Records a call: the method name, then its arguments (null stays null). */
    public static synchronized void record(String method, String... args) {
        if (method.equals(failing)) {
            failing = null;
            throw new IllegalStateException("host double asked to fail in " + method);
        }
        String[] call = new String[args.length + 1];
        call[0] = method;
        System.arraycopy(args, 0, call, 1, args.length);
        calls.add(call);
    }

    /** The oldest call not yet taken, or null. */
    public static synchronized String[] take() {
        return calls.poll();
    }

    /** Makes `method` reply `reply` (which may be null) until reset. */
    public static synchronized void setReply(String method, String reply) {
        replies.put(method, reply);
    }

    /** Makes the next call of `method` throw. */
    public static synchronized void failNext(String method) {
        failing = method;
    }

    public static synchronized void reset() {
        calls.clear();
        replies.clear();
        failing = null;
    }

    public static synchronized String reply(String method, String standard) {
        return replies.containsKey(method) ? replies.get(method) : standard;
    }
}
