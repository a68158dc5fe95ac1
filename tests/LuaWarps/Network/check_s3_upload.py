"""Checks the upload that HttpRequestTests.cpp has saved, with botocore as the signer."""
import base64
import email
import json
import sys

from botocore.auth import S3SigV4PostAuth
from botocore.awsrequest import AWSRequest
from botocore.credentials import Credentials

with open(sys.argv[1], "rb") as file:
    parts = email.message_from_binary_file(file).get_payload()
form = {part.get_param("name", header="content-disposition"): part.get_payload() for part in parts}

signer = S3SigV4PostAuth(Credentials("SECRET-id", "the secret key"), "s3", "eu-west-1")
request = AWSRequest()
request.context["timestamp"] = "20240229T235959Z"

assert list(form) == ["success_action_status", "X-Amz-Credential", "X-Amz-Algorithm",
                      "Content-Type", "acl", "X-Amz-Date", "Policy", "X-Amz-Signature", "key",
                      "file"], list(form)
assert form["X-Amz-Signature"] == signer.signature(form["Policy"], request)
assert form["X-Amz-Credential"] == signer.scope(request)
assert form["X-Amz-Date"] == request.context["timestamp"]
assert form["key"] == 'a"b\\/pic.png'

policy = json.loads(base64.b64decode(form["Policy"]))
assert policy == {
    "expiration": "2024-03-01T12:00:00.000Z",
    "conditions": [
        {"bucket": "pictures"},
        ["starts-with", "$key", form["key"]],
        {"acl": form["acl"]},
        {"success_action_status": form["success_action_status"]},
        ["starts-with", "$Content-Type", form["Content-Type"]],
        {"x-amz-credential": form["X-Amz-Credential"]},
        {"x-amz-algorithm": form["X-Amz-Algorithm"]},
        {"x-amz-date": form["X-Amz-Date"]},
    ],
}, policy
