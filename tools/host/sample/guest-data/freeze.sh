#!/bin/sh
# Stands in for the guest-side tooling.
