#pragma once
// A test certificate authority and a server certificate it signed for the IP
// address 127.0.0.1 only (no DNS names), valid from 2000 to 2126 so that a
// skewed clock does not matter. Test material only: the private key is public.
// Made with openssl ca (EC P-256).

namespace nettest {

inline constexpr const char* CaPem = R"(-----BEGIN CERTIFICATE-----
MIIBYDCCAQagAwIBAgICEAAwCgYIKoZIzj0EAwIwFjEUMBIGA1UEAwwLbmV0IHRl
c3QgQ0EwIBcNMDAwMTAxMDAwMDAwWhgPMjEyNjAxMDEwMDAwMDBaMBYxFDASBgNV
BAMMC25ldCB0ZXN0IENBMFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAE458vaOZ2
L9ozhtmH2U7kEV4+huerK8e+qwn9lOo1c0KtdHLuHPbGMzfuUwIpmGlY393wN5Ne
bfr8fYzhqGtZpqNCMEAwDwYDVR0TAQH/BAUwAwEB/zAOBgNVHQ8BAf8EBAMCAQYw
HQYDVR0OBBYEFOVe7GTrvg53q6rFlTUEPi7/CeIuMAoGCCqGSM49BAMCA0gAMEUC
IHD+VyXTa5X/ZVpNBfKIWxmgYZzMO+Jp3TvX5nX4ZtW2AiEA1yEGoG5XQ4h8Wx9c
nMb/fQpE8Tdtn/P3vfH8c/ykaoQ=
-----END CERTIFICATE-----
)";

inline constexpr const char* ServerCertPem = R"(-----BEGIN CERTIFICATE-----
MIIBjzCCATWgAwIBAgICEAEwCgYIKoZIzj0EAwIwFjEUMBIGA1UEAwwLbmV0IHRl
c3QgQ0EwIBcNMDAwMTAxMDAwMDAwWhgPMjEyNjAxMDEwMDAwMDBaMBQxEjAQBgNV
BAMMCTEyNy4wLjAuMTBZMBMGByqGSM49AgEGCCqGSM49AwEHA0IABI5r1WT+6rgb
0aSry0Ux/P9zqbX+cIeJlvqGwDHuZ632TjaI4gHxHcY2SGSah8avTfBMGVgn0GwW
ISAJqZx6fXijczBxMA8GA1UdEQQIMAaHBH8AAAEwCQYDVR0TBAIwADATBgNVHSUE
DDAKBggrBgEFBQcDATAdBgNVHQ4EFgQUewrEiZaHALmxOSWIrQEPnGmjFnkwHwYD
VR0jBBgwFoAU5V7sZOu+DnerqsWVNQQ+Lv8J4i4wCgYIKoZIzj0EAwIDSAAwRQIg
CWYMdQyT5VdY33IqmxU6XVeJ45dgOlGLtWCzHI9arDsCIQDDGSYNhnDwMnugp5Sr
boD9cGDzYk4cd6Yw9aziAjw/KQ==
-----END CERTIFICATE-----
)";

inline constexpr const char* ServerKeyPem = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQg6B3rqLTZisLeoYt+
Jhb3yFxa1tnoJDXHXn1JuYpQty+hRANCAASOa9Vk/uq4G9Gkq8tFMfz/c6m1/nCH
iZb6hsAx7met9k42iOIB8R3GNkhkmofGr03wTBlYJ9BsFiEgCamcen14
-----END PRIVATE KEY-----
)";

} // namespace nettest
