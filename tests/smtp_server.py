#!/usr/bin/env python3
"""A local SMTP server for the mail tests.

    smtp_server.py FOLDER [--user USER --password PASSWORD]
                          [--cert CERT --key KEY --tls starttls|ssl]

Listens on 127.0.0.1 on a free port and prints the port on a line of its own
when it is ready. Every message accepted is stored in FOLDER twice: as it
came (NNNN.eml) and as read by Python's e-mail parser (NNNN.json: the
client's address and port, envelope, headers, and every leaf part with its type, disposition, file name,
Content-ID and content, texts decoded, other data in base64). Recipients
whose address starts with "odmitnout" are refused with 550. With a user and
a password the server asks for a login and refuses any other. With a
certificate and its key the server speaks TLS: "starttls" offers STARTTLS and
takes no mail before it, "ssl" is TLS from the first byte.
"""

import argparse
import asyncio
import base64
import email
import json
import os
import ssl
import sys
from email import policy

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


class Handler:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.lower().startswith("odmitnout"):
            return "550 5.1.1 Schranka " + address + " neexistuje"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        name = os.path.join(self.folder, "%04d" % self.count)
        raw = envelope.original_content or envelope.content
        with open(name + ".eml", "wb") as f:
            f.write(raw)
        message = email.message_from_bytes(raw, policy=policy.default)
        parts = []
        for part in message.walk():
            if part.is_multipart():
                parts.append({"type": part.get_content_type()})
                continue
            content = part.get_content()
            entry = {
                "type": part.get_content_type(),
                "disposition": part.get_content_disposition() or "",
                "filename": part.get_filename() or "",
                "cid": (part.get("Content-ID") or "").strip("<>"),
            }
            if isinstance(content, str):
                entry["text"] = content
            else:
                entry["data"] = base64.b64encode(content).decode("ascii")
            parts.append(entry)
        summary = {
            "peer": list(session.peer) if session.peer else [],
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "headers": {key: str(value) for key, value in message.items()},
            "defects": len(message.defects),
            "parts": parts,
        }
        # Written under another name first: a reader never sees half a file.
        with open(name + ".tmp", "w", encoding="utf-8") as f:
            json.dump(summary, f, ensure_ascii=False)
        os.replace(name + ".tmp", name + ".json")
        return "250 2.0.0 Zprava %d prijata" % self.count


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--user")
    parser.add_argument("--password")
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--tls", choices=["starttls", "ssl"])
    args = parser.parse_args()
    context = None
    if args.tls:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(args.cert, args.key)
    handler = Handler(args.folder)

    def authenticate(server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword) and auth_data.login.decode() == args.user
              and auth_data.password.decode() == args.password)
        return AuthResult(success=ok, handled=False)

    def factory():
        options = {}
        if args.tls == "starttls":
            options = {"tls_context": context, "require_starttls": True}
        if args.user:
            return SMTP(handler, authenticator=authenticate, auth_required=True, auth_require_tls=False, **options)
        return SMTP(handler, **options)

    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    server = loop.run_until_complete(
        loop.create_server(factory, "127.0.0.1", 0, ssl=context if args.tls == "ssl" else None))
    print(server.sockets[0].getsockname()[1], flush=True)
    try:
        loop.run_forever()
    finally:
        server.close()


if __name__ == "__main__":
    sys.exit(main())
